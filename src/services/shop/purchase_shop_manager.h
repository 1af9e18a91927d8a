#pragma once

#include "services/shop/purchase_shop.h"

// The diamond shop. A scene holds `DiamondShop { id: shop }`, hidden; each showing sets it up anew, and so
// also settles the purchases that are still open.
class PurchaseShopManager : public StoreListener {
    Q_OBJECT
    // Holds the buttons; hidden until the store is ready.
    SCENE_REF(SceneObject, dialogHolder)
    SCENE_LIST(PurchaseShop, purchaseShopButtonList)
    SCENE_REF(SceneObject, success)
    SCENE_REF(SceneObject, alreadyAdded)
    SCENE_REF(SceneObject, notAdded)
    SCENE_REF(SceneObject, failure)
    SCENE_REF(SceneObject, notStored)
    // Why the last purchase could not be stored on the device.
    VIEW_PROPERTY(QString, notStoredText, NotStoredText, QString())
    SCENE_REF(SceneObject, unavailable)
    // An invisible cover that keeps taps from the screen. It stands outside the shop, which is mostly hidden.
    OPTIONAL_SCENE_REF(SceneObject, clearLoadingObject)

public:
    Q_INVOKABLE void Open() { SetActive(true); }
    // A raised cover lowers itself after `limit` seconds.
    Q_INVOKABLE void SetClearLoading(bool raised, float limit);
    void OnClick(const StoreProduct& product);

    void OnInitialized(const QList<StoreProduct>& storeProducts) override;
    void OnInitializeFailed(const QString& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    using ProductInfoJson = BM4::Purchase::Json::ProductInfoJson;

    Routine Initialize();
    void InitializeStore();
    void GiveUp(const QString& reason);
    Routine OnPurchaseSuccess(StoreProduct product);
    // The shared overlay, which never stays up for more than a minute.
    void SetLoading(bool raised);

    // The last catalogue. It serves the next showing at once, while a new one is on its way.
    std::optional<BM4::Purchase::Json::ProductInfoesJson> productInfoMpos;
    // The rows that the store was asked for.
    QList<ProductInfoJson> products;
    bool IsInitialized = false;
    bool applyPurchasing = false;
    RoutineHandle setUp, loadingGuard, clearLoadingGuard;
};
