#pragma once

#include <functional>

#include "platform/sdk/purchase_service.h"

// Turns a paid transaction into diamonds exactly once, whatever becomes of the screen or the process: the
// credit and the transaction's id are stored in one write, and only then is the transaction confirmed.
namespace PurchaseSettlement {

enum class Outcome {
    Accepted,
    // Credited when the store handed it over before; nothing more is added.
    AlreadyCredited,
    // The server took the receipt but granted no diamonds, so nothing is added.
    GrantsNothing,
    Refused,
    // The server gave no verdict; the store hands the purchase over again.
    StillOpen,
    // The credit could not be written to the device (Preferences::WriteFault says why), and nothing was
    // added; the store hands the purchase over again.
    NotStored
};

// Sends the receipt to the server and settles the purchase whenever the reply comes.
void Apply(const StoreProduct& product, std::function<void(Outcome)> done);

// `spot` labels the log line. Never throws.
void ConfirmPendingPurchase(const StoreProduct& product, const QString& spot);

}  // namespace PurchaseSettlement
