/*
 * Keeps one catalogue cell in step with its part: picture, name, price, and whether the part is
 * worn, owned or for sale. Initialize works it all out afresh, first when the component is
 * complete, then when the part's id changes or the manager reports a refresh. A tap goes to the
 * manager, which decides what choosing the part means.
 */
#include "rewards/avatar/avatar_catalog_item.h"

#include "app/l10n/language.h"
#include "platform/log.h"
#include "rewards/avatar/avatar_painter.h"
#include "rewards/avatar/wardrobe.h"

namespace {
constexpr Trilingual kTakeOff{"はずす", "Remove", "脱下"};
}

void AvatarCatalogItem::componentComplete() {
    ButtonView::componentComplete();
    SetBlocksTaps(avatarManager != nullptr);
    connect(this, &AvatarCatalogItem::partIdChanged, this, &AvatarCatalogItem::Initialize);
    if (avatarManager)
        connect(avatarManager, &AvatarManager::refreshed, this, &AvatarCatalogItem::Initialize);
    Initialize();
}

void AvatarCatalogItem::Initialize() {
    const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(PartId());
    // An id without a part leaves the cell as it was.
    if (!part) return;
    if (!avatarManager) Log::Info("イベント？　avatarManager == null");
    SetSprite(AvatarSprite::Part(*part));
    // Number 0 of a category is the empty choice, so its cell offers to take the item off.
    SetText(part->categoryID == 0 ? kTakeOff.Now() : Wardrobe::NameOf(*part));
    SetPriceText(Wardrobe::PriceText(part->price));
    SetSex(part->sex);
    SetWorn(avatarManager && avatarManager->NowAvatarData().Wears(*part));
    SetOwned(Wardrobe::Owns(*part));
    // Reads the property set just above, so SetOwned has to come first.
    SetForSale(part->price > 0 && !Owned());
}

void AvatarCatalogItem::ButtonTap() {
    const AvatarMaster* part = AvatarTable::GetAvatarMasterFromId(PartId());
    if (part && avatarManager) avatarManager->ChoosePart(*part);
}

REGISTER_QML_TYPE(AvatarCatalogItem)
#include "moc_avatar_catalog_item.cpp"
