/*
 * Sends a receipt to the server, and on its reply adds the diamonds and closes the transaction.
 * Apply starts the request and Settle turns the reply into an Outcome for the caller; a failed
 * request becomes StillOpen. A stored mark for each transaction id tells a first hand-over from a
 * repeated one. Nothing here touches the shop's screen, so a reply that comes after the shop has
 * stopped waiting is settled just the same.
 */
#include "services/shop/purchase_settlement.h"

#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/commerce_api.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/analytics/attribution.h"
#include "services/analytics/google_analytics.h"

namespace PurchaseSettlement {
namespace {

using Reply = BM4::Purchase::Json::ApplyPurchaseProductStatusJson;

Preference<bool> Credited(const StoreProduct& product) {
    return {"PurchaseCredited_" + product.transactionId};
}

bool GetItem(const StoreProduct& product, const Reply& reply) {
    return Preferences::Commit([&] {
        SaveData::Credit(SaveData::Diamond, reply.volume);
        Credited(product).Set(true);
    });
}

// The reply names the catalogue's row, also for a product that the shop no longer lists.
void Report(const StoreProduct& product, const Reply& reply) {
    const QString& id = product.definition.storeSpecificId;
    BM::GoogleAnalytics::LogPurchase(reply.id, id, id, id, Attribution::PriceText(product.localizedPrice),
                                     "1", product.transactionId, product.isoCurrencyCode);
    Attribution::Purchase(product.isoCurrencyCode, product.localizedPrice, product.transactionId);
}

Outcome Settle(const StoreProduct& product, const Reply& reply) {
    Log::Info(QString("%1, IsProcessPurchaseResult: %2, IsVerifyReceiptResult: %3")
                  .arg(product.definition.storeSpecificId, reply.IsProcessPurchaseResult ? "True" : "False",
                       reply.IsVerifyReceiptResult ? "True" : "False"));
    // A refusal is confirmed too, which closes the transaction without a credit.
    if (!reply.IsProcessPurchaseResult) {
        ConfirmPendingPurchase(product, "OnPurchaseSuccess 3");
        Log::Info("課金失敗2: IsProcessPurchaseResult = false");
        return Outcome::Refused;
    }
    const bool isNew = !Credited(product).Get();
    // Only a new purchase can end here: one credited before counts as AlreadyCredited even if this
    // reply's volume is 0.
    if (isNew && reply.volume <= 0) {
        ConfirmPendingPurchase(product, "OnPurchaseSuccess 4");
        Log::Info(QString("課金失敗3: volume = %1").arg(reply.volume));
        return Outcome::GrantsNothing;
    }
    // Returning before the confirmation leaves the transaction open for another try. With a volume
    // of 50, the first hand-over adds 50 and sets the mark; a second finds the mark, adds nothing
    // and only confirms.
    if (isNew && !GetItem(product, reply)) return Outcome::NotStored;
    ConfirmPendingPurchase(product, "OnPurchaseSuccess 2");
    if (isNew) {
        SoundManager::PlaySE(SoundName::SE_Item_Get);
        Log::Guarded("a purchase's report", [&] { Report(product, reply); });
    }
    Log::Info("課金正常終了");
    return isNew ? Outcome::Accepted : Outcome::AlreadyCredited;
}

}  // namespace

void Apply(const StoreProduct& product, std::function<void(Outcome)> done) {
    // The callbacks hold copies of what they use, since the reply may come after Apply has
    // returned.
    BM4::Purchase::PurchaseController::ApplyPurchaseProduct(
        {SaveData::GenerateId.Get(), product.definition.type, product.definition.storeSpecificId,
         product.receipt, Device::SystemLanguage(), Device::AppVersion(), Device::Model(),
         Device::OperatingSystem()},
        [product, done](const Reply& reply) {
            Log::Info("ApplyPurchaseProduct: 成功");
            done(Settle(product, reply));
        },
        [done] {
            Log::Info("ApplyPurchaseProduct: 失敗");
            done(Outcome::StillOpen);
        });
}

// An error is logged and dropped. After a credit that loses nothing: a later hand-over finds the
// mark and confirms again.
void ConfirmPendingPurchase(const StoreProduct& product, const QString& spot) try {
    Log::Info("ConfirmPendingPurchase: " + product.transactionId + ", spot: " + spot);
    PurchaseService::Instance().ConfirmPendingPurchase(product);
} catch (const std::exception& error) {
    Log::Error(QString("ConfirmPendingPurchase Error: ") + error.what());
}

}  // namespace PurchaseSettlement
