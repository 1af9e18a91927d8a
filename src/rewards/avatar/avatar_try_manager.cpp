/*
 * Settles what leaving the fitting room means: tried parts that would cost diamonds are listed in
 * a dialog with their total, and with none the player goes straight on through ShopButton.
 * Accepting the dialog buys exactly the list that was made for it.
 */
#include "rewards/avatar/avatar_try_manager.h"

bool AvatarTryLeaveManager::Initialize(const AvatarData& ad) {
    avatarItem->Initialize(ad);
    buyAvatarMasterList.clear();
    QList<int> ids;
    for (const AvatarCategory layer : AvatarData::kLayers) {
        const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(ad.GetAvatarFullIndex(layer));
        // The charge is 0 for a part that is owned or has no price above 0, so neither is listed.
        if (!part || Wardrobe::ChargeFor({part}) == 0) continue;
        buyAvatarMasterList.push_back(part);
        ids << part->id;
    }
    SetPartIds(ids);
    SetPriceText(Wardrobe::PriceText(Wardrobe::ChargeFor(buyAvatarMasterList)));
    return !ids.isEmpty();
}

bool AvatarTryManager::Offers(const AvatarMaster& am) const {
    // A part that is never sold can still be worn here once it is owned.
    return SuitsSex(am) && (am.price != AvatarMaster::kNeverSold || Wardrobe::Owns(am));
}

void AvatarTryManager::TryLeaveCheck() {
    avatarTryLeaveManager->Initialize(NowAvatarData()) ? leaveDialog->SetActive(true) : ShopButton();
}

void AvatarTryManager::TryBuy(const Wardrobe::Parts& buyAvatarMasterList) {
    const Wardrobe::Buying buying = Wardrobe::BuyTriedOn(buyAvatarMasterList, NowAvatarData().ToString());
    if (buying == Wardrobe::Buying::Short) return purchaseShopManager->SetActive(true);
    if (buying == Wardrobe::Buying::NotStored) return;
    AvatarCatalogRefresh();
    leaveDialog->SetActive(false);
    buyResultDialog->SetActive(true);
}

REGISTER_QML_TYPE(AvatarTryLeaveManager)
REGISTER_QML_TYPE(AvatarTryManager)
#include "moc_avatar_try_manager.cpp"
