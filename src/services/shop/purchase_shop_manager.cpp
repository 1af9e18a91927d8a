/*
 * Opens the diamond shop in steps and takes each purchase from the store to its settlement.
 * OnEnable runs Initialize, which fetches the server's catalogue; InitializeStore gives its rows
 * to the store, and OnInitialized matches the store's products with them to fill the buttons. A
 * press goes through OnClick to the store, which answers with ProcessPurchase or OnPurchaseFailed;
 * OnPurchaseSuccess then waits for PurchaseSettlement and shows the result. These waits share one
 * loading cover, which a timer lowers if no result does.
 */
#include "services/shop/purchase_shop_manager.h"

#include "app/l10n/localization.h"
#include "app/shell/main_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/commerce_api.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/shop/purchase_settlement.h"

namespace {

using PurchaseSettlement::ConfirmPendingPurchase;
using PurchaseSettlement::Outcome;

constexpr float kWaitSeconds = 60;

// Ends when `answered` is true or the time has run out, without saying which, so callers look
// again. The answer is tested before the time, so one that arrives in the last frame still counts.
Routine AwaitServer(std::function<bool()> answered) {
    for (float left = kWaitSeconds; !answered() && (left -= Clock::DeltaTime()) >= 0;) co_await NextFrame();
}

QString FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void PurchaseShopManager::Awake() {
    for (PurchaseShop* button : purchaseShopButtonList) {
        connect(button, &PurchaseShop::chosen, this, &PurchaseShopManager::OnClick);
    }
}

void PurchaseShopManager::OnEnable() {
    for (SceneObject* panel : {dialogHolder, success, alreadyAdded, notAdded, failure, unavailable})
        panel->SetActive(false);
    // Reopening while the last set-up still waits would otherwise leave two routines running.
    setUp.Stop();
    setUp = Run(Initialize());
}

// The cover belongs to MainManager, not to this object. A running guard means that it was raised
// here and not lowered yet.
void PurchaseShopManager::OnDestroy() {
    if (loadingGuard.IsRunning()) SetLoading(false);
}

Routine PurchaseShopManager::Initialize() {
    SetLoading(true);
    if (SaveData::GenerateId.Get().isEmpty()) co_return GiveUp("GenerateID: TimeOut");
    // Shared with the failure callback, which may come after this routine has given up and its
    // locals are gone.
    const auto failed = std::make_shared<bool>(false);
    BM4::Purchase::PurchaseController::GetProductList(
        WhileAlive([this](const BM4::Purchase::Json::ProductInfoesJson& catalogue) {
            productInfoMpos = catalogue;
            Log::Info("GetProductList: 成功");
        }),
        [failed] {
            *failed = true;
            Log::Info("GetProductList: 失敗");
        });
    // A catalogue that is already held ends the wait at once; the new reply then replaces it for a
    // later opening.
    const auto answered = [this, failed] { return productInfoMpos || *failed; };
    co_await AwaitServer(answered);
    productInfoMpos ? InitializeStore() : GiveUp("課金商品取得: TimeOut, " + FlagText(*failed));
}

void PurchaseShopManager::GiveUp(const QString& reason) {
    Log::Info(reason);
    SetLoading(false);
    unavailable->SetActive(true);
}

void PurchaseShopManager::InitializeStore() {
    products.clear();
    QList<ProductDefinition> definitions;
    for (const ProductInfoJson& row : productInfoMpos->ProductInfoes) {
        if (row.product_id.isEmpty() || row.product_type < 0) continue;
        products.append(row);
        definitions.append({row.product_id, row.product_type});
    }
    PurchaseService::Instance().Initialize(definitions, this);
}

void PurchaseShopManager::OnInitialized(const QList<StoreProduct>& storeProducts) {
    SetLoading(false);
    int filled = 0;
    for (const StoreProduct& product : storeProducts) {
        if (!product.availableToPurchase) continue;
        Log::Info(QStringList{product.localizedTitle, product.localizedDescription, product.isoCurrencyCode,
                              product.localizedPriceString, product.transactionId}
                      .join(", "));
        const auto row =
            std::ranges::find(products, product.definition.storeSpecificId, &ProductInfoJson::product_id);
        // Products of other types are registered with the store as well, but get no button.
        if (row == products.end() || row->product_type != ProductDefinition::kConsumable) continue;
        if (purchaseShopButtonList.isEmpty()) Log::Info("課金ボタンUIの初期化失敗");
        // `filled` moves on only with a filled button, so no gap appears: of three products with
        // the second skipped, the first and third take buttons 0 and 1. Products beyond the last
        // button are not shown.
        if (filled < purchaseShopButtonList.size())
            purchaseShopButtonList[filled++]->Initialize(product, *row);
    }
    dialogHolder->SetActive(true);
    IsInitialized = true;
}

void PurchaseShopManager::OnInitializeFailed(const QString& reason) {
    GiveUp("OnInitializeFailed: " + reason);
}

void PurchaseShopManager::OnClick(const StoreProduct& product) {
    if (SaveData::GenerateId.Get().isEmpty()) return Log::Info("GenerateIDがない");
    if (!IsInitialized) return Log::Info("初期化終わっていない");
    Log::Info("OnClick, Product:" + product.definition.storeSpecificId);
    SetLoading(true);
    PurchaseService::Instance().InitiatePurchase(product);
}

PurchaseProcessingResult PurchaseShopManager::ProcessPurchase(const StoreProduct& product) {
    Log::Info(QString("%1, Receipt: %2 characters")
                  .arg(product.definition.storeSpecificId)
                  .arg(product.receipt.size()));
    if (product.receipt.isEmpty()) {
        Log::Info("Complete 4");
        return PurchaseProcessingResult::Complete;
    }
    Log::Info("Pending 1");
    Run(OnPurchaseSuccess(product));
    // The receipt is still to be settled: Complete would close the transaction before its diamonds
    // were stored.
    return PurchaseProcessingResult::Pending;
}

// Takes the product by value, since the routine may go on after the caller's reference is gone.
Routine PurchaseShopManager::OnPurchaseSuccess(StoreProduct product) {
    Log::Info("OnPurchaseSuccess, Product:" + product.definition.storeSpecificId);
    if (product.receipt.isEmpty()) {
        Log::Info("product.receiptが空 A, id: " + product.transactionId);
        co_return ConfirmPendingPurchase(product, "OnPurchaseSuccess 1");
    }
    // One settlement runs at a time. A purchase turned away here is not confirmed, so it stays
    // open.
    if (applyPurchasing) co_return Log::Info("ApplyPurchase中終了, id: " + product.transactionId);

    SetLoading(true);
    applyPurchasing = true;
    // Shared with the callback, so a reply that comes after the wait has ended still has a place
    // to write to; its diamonds are credited though no panel says so.
    const auto outcome = std::make_shared<std::optional<Outcome>>();
    PurchaseSettlement::Apply(product, [outcome](Outcome result) { *outcome = result; });
    const auto answered = [outcome] { return outcome->has_value(); };
    co_await AwaitServer(answered);
    applyPurchasing = false;
    SetLoading(false);

    // Each panel says what became of the balance.
    switch (outcome->value_or(Outcome::StillOpen)) {
        case Outcome::Accepted: co_return success->SetActive(true);
        case Outcome::AlreadyCredited: co_return alreadyAdded->SetActive(true);
        case Outcome::GrantsNothing: co_return notAdded->SetActive(true);
        case Outcome::Refused: co_return;
        // In the log, False means that the wait ran out and True that the request failed.
        case Outcome::StillOpen:
            co_return Log::Info("ApplyPurchaseProduct: TimeOut, " + FlagText(answered()));
        case Outcome::NotStored:
            SetNotStoredText(Localization::GetText("shop.notStoredText")
                                 .arg(Localization::WhyNotWritten(Preferences::WriteFault())));
            co_return notStored->SetActive(true);
    }
}

void PurchaseShopManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Log::Info(QString("OnPurchaseFailed: %1, reason %2")
                  .arg(product.definition.storeSpecificId)
                  .arg(static_cast<int>(reason)));
    // The store already holds this purchase, so it is settled anew; the mark kept by
    // PurchaseSettlement stops a second credit.
    if (reason == PurchaseFailureReason::ExistingPurchasePending ||
        reason == PurchaseFailureReason::DuplicateTransaction) {
        Log::Info("再反映");
        Run(OnPurchaseSuccess(product));
        return;
    }
    // With a receipt it has been paid for, and stays open until the server has seen it.
    if (product.receipt.isEmpty()) ConfirmPendingPurchase(product, "OnPurchaseFailed");
    SetLoading(false);
    failure->SetActive(true);
    Log::Info("課金失敗1");
}

void PurchaseShopManager::SetLoading(bool raised) {
    if (!MainManager::Instance) return Log::Info("Loading Error");
    // The old timer goes first: with the cover raised at 0 and again at 50 seconds, it would
    // otherwise lower it at 60, only 10 seconds into the second wait.
    loadingGuard.Stop();
    if (raised) loadingGuard = Invoke(kWaitSeconds, [] { MainManager::ShowLoading(false); });
    MainManager::ShowLoading(raised);
}

// Works as SetLoading does, but on this shop's own object and with the caller's limit; without
// that object it does nothing.
void PurchaseShopManager::SetClearLoading(bool raised, float limit) {
    if (!clearLoadingObject) return;
    clearLoadingGuard.Stop();
    if (raised) clearLoadingGuard = Invoke(limit, [this] { clearLoadingObject->SetActive(false); });
    clearLoadingObject->SetActive(raised);
}

REGISTER_QML_TYPE(PurchaseShopManager)

#include "moc_purchase_shop_manager.cpp"
