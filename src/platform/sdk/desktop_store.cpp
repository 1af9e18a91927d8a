/*
 * Simulates purchases with a state file that maps each product id to its open transaction, so a
 * product has at most one. A purchase goes from InitiatePurchase through the sheet to Buy, which
 * stores the transaction, and on to HandOver, which gives it to the listener. Complete ends it at
 * once; Pending leaves it until ConfirmPendingPurchase. Initialize must come first, as it sets the
 * listener, and its report hands over whatever is still open.
 */
#include "platform/sdk/desktop_store.h"

#include <QUuid>

#include "platform/log.h"
#include "platform/sdk/desktop_support.h"
#include "platform/sdk/system_sheet.h"
#include "platform/sdk/test_receipt.h"

namespace {

constexpr char kStateName[] = "store";

// Built afresh from the settings and the state file at each call. A product without a listing
// still gets a description, with price 0 and not available; a yen of 1200 gives "¥1,200". The
// receipt is filled only while a transaction is open, and InitiatePurchase relies on that.
StoreProduct Describe(const ProductDefinition& definition) {
    const QString& id = definition.storeSpecificId;
    const QJsonValue listing = Desktop::Setting("storeProducts")[id];
    StoreProduct product;
    product.definition = definition;
    product.availableToPurchase = listing.isObject();
    product.localizedTitle = listing["title"].toString();
    product.localizedDescription = "Test store";
    product.localizedPrice = listing["yen"].toInt();
    product.localizedPriceString = "¥" + QLocale(QLocale::Japanese).toString(listing["yen"].toInt());
    product.isoCurrencyCode = "JPY";
    product.transactionId = DesktopStore::OpenTransactions()[id].toString();
    if (!product.transactionId.isEmpty()) product.receipt = TestReceipt{id, product.transactionId}.Sign();
    return product;
}

}  // namespace

QJsonObject DesktopStore::OpenTransactions() { return Desktop::LoadState(kStateName); }

void DesktopStore::Initialize(const QList<ProductDefinition>& definitions, StoreListener* newListener) {
    listener = newListener;
    Desktop::Later([this, definitions] { Report(definitions); });
}

void DesktopStore::Report(const QList<ProductDefinition>& definitions) {
    if (!listener) return;
    if (!Desktop::Setting("storeAvailable").toBool())
        return listener->OnInitializeFailed("PurchasingUnavailable");

    QList<StoreProduct> products;
    for (const ProductDefinition& definition : definitions) products.append(Describe(definition));
    listener->OnInitialized(products);
    // Also those of products that the game no longer lists: they are paid for.
    for (const QString& id : OpenTransactions().keys()) {
        const auto known = std::ranges::find(definitions, id, &ProductDefinition::storeSpecificId);
        HandOver(Describe(known == definitions.end() ? ProductDefinition{id} : *known));
    }
}

void DesktopStore::InitiatePurchase(const StoreProduct& product) {
    // The caller's product may be older than the last purchase or settings change, so the checks
    // use a new description.
    const StoreProduct now = Describe(product.definition);
    if (!now.receipt.isEmpty()) return Fail(now.definition, PurchaseFailureReason::ExistingPurchasePending);
    if (!now.availableToPurchase) return Fail(now.definition, PurchaseFailureReason::ProductUnavailable);

    SystemSheet::Open("Test Store", {{"product", now.localizedTitle}, {"price", now.localizedPriceString}},
                      [this, definition = now.definition](const QString& answer) {
                          answer.isEmpty() ? Fail(definition, PurchaseFailureReason::UserCancelled)
                                           : Buy(definition);
                      });
}

void DesktopStore::Buy(const ProductDefinition& definition) {
    QJsonObject open = OpenTransactions();
    open[definition.storeSpecificId] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The transaction must be on disk before the hand-over: Describe reads its id back from there,
    // and a game that ends before confirming gets it again at the next initialisation.
    if (!Log::Guarded("the test store", [&] { Desktop::StoreState(kStateName, open); })) {
        return Fail(definition, PurchaseFailureReason::Unknown);
    }
    HandOver(Describe(definition));
}

void DesktopStore::HandOver(const StoreProduct& product) {
    if (listener && listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void DesktopStore::Fail(const ProductDefinition& definition, PurchaseFailureReason reason) {
    Desktop::Later([this, definition, reason] {
        // The listener may have gone by the time this later frame runs, hence the check here and
        // not at the call.
        if (listener) listener->OnPurchaseFailed(Describe(definition), reason);
    });
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& product) {
    QJsonObject open = OpenTransactions();
    // Only the transaction that the caller holds is ended. If the file has another id for this
    // product, or none, nothing is written.
    if (open.take(product.definition.storeSpecificId) == product.transactionId) {
        Desktop::StoreState(kStateName, open);
    }
}
