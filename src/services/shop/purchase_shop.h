#pragma once

#include "persistence/wire/commerce_records.h"
#include "platform/sdk/purchase_service.h"
#include "platform/views/text_view.h"

// One product's button in the diamond shop. It is hidden until it has been filled.
class PurchaseShop : public SceneObject {
    Q_OBJECT
    SCENE_REF(TextView, priceNumText)
    SCENE_REF(TextView, getNumText)
    SCENE_REF(TextView, bonusNumText)

public:
    void Initialize(const StoreProduct& storeProduct,
                    const BM4::Purchase::Json::ProductInfoJson& productInfo);
    Q_INVOKABLE void PurchaseButton() { emit chosen(product); }

signals:
    void chosen(const StoreProduct& product);

private:
    StoreProduct product;
};
