/*
 * Fills a shop button from two sources: the price text comes from the store, the volume and the
 * bonus from the server's row.
 */
#include "services/shop/purchase_shop.h"

#include "app/l10n/localization.h"
#include "platform/string_extensions.h"

namespace {
constexpr int kBonusTextKey = 684;
}

void PurchaseShop::Initialize(const StoreProduct& storeProduct,
                              const BM4::Purchase::Json::ProductInfoJson& productInfo) {
    // Kept for PurchaseButton, which hands it on through `chosen`.
    product = storeProduct;
    priceNumText->SetText(product.localizedPriceString);
    getNumText->SetText("x" + QString::number(productInfo.volume));
    const QString bonus = StringExtensions::Format(Localization::GetText(kBonusTextKey), productInfo.bonus);
    // A bonus of 0 leaves the label blank.
    bonusNumText->SetText(productInfo.bonus == 0 ? QString() : bonus);
    SetActive(true);
}

REGISTER_QML_TYPE(PurchaseShop)

#include "moc_purchase_shop.cpp"
