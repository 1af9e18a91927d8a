#pragma once

#include "rewards/avatar/avatar_manager.h"
#include "rewards/avatar/wardrobe.h"

// Lists, on leaving the fitting room, the tried parts that would still have to be bought.
class AvatarTryLeaveManager : public SceneObject {
    Q_OBJECT
    SCENE_REF(AvatarItem, avatarItem)
    VIEW_PROPERTY(QList<int>, partIds, PartIds, QList<int>())
    VIEW_PROPERTY(QString, priceText, PriceText, QString())

public:
    // Whether there are any.
    bool Initialize(const AvatarData& ad);

    Wardrobe::Parts buyAvatarMasterList;
};

// The fitting room: whatever is for sale can be put on, and nothing is saved unless it is bought.
class AvatarTryManager : public AvatarManager {
    Q_OBJECT
    SCENE_REF(AvatarTryLeaveManager, avatarTryLeaveManager)
    SCENE_REF(SceneObject, leaveDialog)
    SCENE_REF(SceneObject, purchaseShopManager)
    SCENE_REF(SceneObject, buyResultDialog)

public:
    void ChoosePart(const AvatarMaster& am) override { AvatarSet(am); }

    Q_INVOKABLE void TryLeaveCheck();
    Q_INVOKABLE void TryLeaveYes() { TryBuy(avatarTryLeaveManager->buyAvatarMasterList); }
    Q_INVOKABLE void TryLeaveNo() { ShopButton(); }

protected:
    bool Offers(const AvatarMaster& am) const override;

private:
    void TryBuy(const Wardrobe::Parts& buyAvatarMasterList);
};
