/*
 * Chooses the picture for an outfit, replacing one that cannot be drawn and leaving out hidden
 * layers. Show and ShowOwn both end in Initialize.
 */
#include "rewards/avatar/avatar_item.h"

#include "platform/log.h"
#include "rewards/avatar/avatar_manager.h"
#include "rewards/avatar/avatar_painter.h"

void AvatarItem::Initialize(const AvatarData& ad, bool decorationOff, bool foodOff) {
    // Layers are removed from a copy only; the caller's outfit stays whole.
    AvatarData shown = ad;
    if (!shown.IsDrawable()) {
        shown = AvatarData::Default(AvatarMaster::kMale);
        Log::Info("アバターの表示エラー");
    }
    // The flag is updated on the left of the ||, so the request to hide is remembered even for a
    // portrait, which has no decoration anyway.
    if ((decorationHidden |= decorationOff) || portrait) shown.decoration = 0;
    if ((foodHidden |= foodOff)) shown.food = 0;
    SetSprite(portrait ? AvatarSprite::Portrait(shown) : AvatarSprite::Figure(shown));
}

void AvatarItem::Show(const QString& icon) {
    Initialize(AvatarManager::AvatarLoad(icon, AvatarMaster::kMale));
}
void AvatarItem::ShowOwn() { Initialize(AvatarManager::OwnAvatar()); }

REGISTER_QML_TYPE(AvatarItem)
#include "moc_avatar_item.cpp"
