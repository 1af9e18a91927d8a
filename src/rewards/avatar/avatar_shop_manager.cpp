/*
 * Carries a purchase through three steps: choosing a part or a set remembers it and opens its
 * dialog, the buy button pays for it through Wardrobe, and a stored purchase leads to an offer to
 * wear the parts at once. Each step reads members that the one before it has set, so a buy button
 * needs its dialog to have been opened first. The set pages are made once and filled in again
 * after each purchase.
 */
#include "rewards/avatar/avatar_shop_manager.h"

#include "app/shell/kept.h"
#include "app/shell/scene_changer.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "rewards/avatar/wardrobe.h"

namespace {

// A part for one sex is previewed on the outfit stored for that sex, whatever is worn now; a part
// for both goes on the outfit being worn.
QString StoredOutfitFor(int sex) {
    if (sex == AvatarMaster::kBothSexes) return SaveData::OnlineIcon.Get();
    return (sex == AvatarMaster::kMale ? SaveData::OnlineIconMale : SaveData::OnlineIconFemale).Get();
}

}  // namespace

// A price of 0 or less means that the part is not sold here.
bool AvatarShopManager::Offers(const AvatarMaster& am) const { return am.price > 0 && !Wardrobe::Owns(am); }

void AvatarShopManager::OnWardrobeChanged() {
    AvatarManager::OnWardrobeChanged();
    // A set charges only for the parts still lacking, so buying one part can make a set cheaper or
    // sell it out.
    AvatarShopSetSaleItemRefresh();
}

void AvatarShopManager::AvatarShopSetSaleItemGenerate() {
    for (const AvatarShopSetMaster& set : AvatarTable::AvatarShopSetMasterList()) {
        auto* page = Scenes::Instantiate<AvatarShopSetSaleItem>(avatarShopSetSaleItemOriginal,
                                                                pageController->slideArea);
        page->setObjectName(QString("set%1").arg(set.id));
        // The slot keeps a reference into the table's list, which must therefore stay in place as
        // long as the page does.
        connect(page, &AvatarShopSetSaleItem::chosen, this, [this, &set] { AvatarBuySetDialogOpen(set); });
        avatarShopSetSaleItemList << page;
    }
    AvatarShopSetSaleItemRefresh();
    pageController->SetPages({avatarShopSetSaleItemList.begin(), avatarShopSetSaleItemList.end()});
}

// Pages are matched to sets by position alone, so this needs one page for each set, made in the
// table's order.
void AvatarShopManager::AvatarShopSetSaleItemRefresh() {
    for (int page = 0; const AvatarShopSetMaster& set : AvatarTable::AvatarShopSetMasterList()) {
        avatarShopSetSaleItemList[page++]->Initialize(set);
    }
}

void AvatarShopManager::AvatarBuyOneDialogOpen(const AvatarMaster& am) {
    buyAvatarMasterOne = &am;
    AvatarData outfit = AvatarLoad(StoredOutfitFor(am.sex), am.sex);
    // The part goes on a local outfit for the preview; nothing stored changes before
    // BuyChangeButton.
    outfit.PutOn(am);
    buyAvatarItemOne->Initialize(outfit);
    buyAvatarCatalogItemOne->SetPartId(am.id);
    avatarBuyOneDialog->SetActive(true);
    SoundManager::PlaySE(SoundName::SE_Button);
}

void AvatarShopManager::AvatarBuySetDialogOpen(const AvatarShopSetMaster& ssm) {
    buyAvatarShopSetMaster = &ssm;
    buySetView->Initialize(ssm);
    avatarBuySetDialog->SetActive(true);
}

void AvatarShopManager::OneBuyButton() {
    const Wardrobe::Buying buying = Wardrobe::Buy(*buyAvatarMasterOne);
    // The purchase dialog stays open behind this, so the same part can be bought once there are
    // enough diamonds.
    if (buying == Wardrobe::Buying::Short) return purchaseShopManager->SetActive(true);
    if (buying == Wardrobe::Buying::NotStored) return;
    OfferToWear(avatarBuyOneDialog, {buyAvatarMasterOne}, buyAvatarMasterOne->sex);
}

void AvatarShopManager::SetBuyButton() {
    const Wardrobe::Buying buying = Wardrobe::Buy(*buyAvatarShopSetMaster);
    if (buying == Wardrobe::Buying::Short) return purchaseShopManager->SetActive(true);
    if (buying == Wardrobe::Buying::NotStored) return;
    // The whole set is offered to wear, including parts that were owned before and not charged
    // for.
    OfferToWear(avatarBuySetDialog, buyAvatarShopSetMaster->avatarMasterList, buyAvatarShopSetMaster->sex);
}

void AvatarShopManager::OfferToWear(SceneObject* buyDialog, std::vector<const AvatarMaster*> parts, int sex) {
    // A list of its own, since the next choice overwrites the pointers that the dialogs use.
    boughtParts = std::move(parts);
    boughtSex = sex;
    buyDialog->SetActive(false);
    OnWardrobeChanged();
    buyChangeDialog->SetActive(true);
}

void AvatarShopManager::BuyChangeButton() {
    // The sex and the outfit are stored together, or neither is; what shows then is what is stored.
    (void)Kept::Commit(
        [&] {
            // Parts for both sexes leave the stored sex as it is.
            if (boughtSex != AvatarMaster::kBothSexes) SaveData::OnlineIconSexType.Set(boughtSex);
            AvatarData outfit = OwnAvatar();
            for (const AvatarMaster* part : boughtParts) outfit.PutOn(*part);
            SaveData::OnlineIcon.Set(outfit.ToString());
        },
        "kept.outfit");
    ShowStoredAvatar();
    buyChangeDialog->SetActive(false);
}

void AvatarShopManager::TrySceneButton() { SceneChanger::SceneChangeStart("AvatarTry"); }

REGISTER_QML_TYPE(AvatarShopManager)
#include "moc_avatar_shop_manager.cpp"
