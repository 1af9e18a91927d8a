/*
 * Shows a set on a default figure of its sex that wears all of its parts, with the price and the
 * sold-out mark worked out from what is owned at that moment. Nothing here follows the wardrobe,
 * so Initialize has to run again after a purchase.
 */
#include "rewards/avatar/avatar_shop_set_sale_item.h"

#include "rewards/avatar/wardrobe.h"

void AvatarShopSetSaleItem::Initialize(const AvatarShopSetMaster& ssm) {
    const auto& parts = ssm.avatarMasterList;
    AvatarData outfit = AvatarData::Default(ssm.sex);
    QList<int> ids;
    for (const AvatarMaster* part : parts) {
        outfit.PutOn(*part);
        ids << part->id;
    }
    // True when the set brings nothing of this category itself.
    const auto lacks = [&](AvatarCategory category) {
        return std::ranges::find(parts, category, &AvatarMaster::category) == parts.end();
    };
    buyAvatarItemSet->ShowAllLayers();
    buyAvatarItemSet->Initialize(outfit, lacks(AvatarCategory::Decoration), lacks(AvatarCategory::Food));

    SetPartIds({});  // the tiles are made anew, since what is owned may have changed
    SetPartIds(ids);
    SetSetName(Wardrobe::NameOf(ssm));
    SetPriceText(Wardrobe::PriceText(Wardrobe::ChargeFor(ssm)));
    // The set's full rate, even when owned parts have already lowered the price.
    SetOffParcentText(ssm.offParcent > 0 ? QString::number(ssm.offParcent) + "%OFF" : "");
    SetSoldOut(std::ranges::all_of(parts, [](const AvatarMaster* part) { return Wardrobe::Owns(*part); }));
}

REGISTER_QML_TYPE(AvatarShopSetSaleItem)
#include "moc_avatar_shop_set_sale_item.cpp"
