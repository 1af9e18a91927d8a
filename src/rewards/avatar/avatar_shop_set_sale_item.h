#pragma once

#include "rewards/avatar/avatar_item.h"

// What a set holds and costs, on a page of the shop or in its purchase dialog.
class AvatarShopSetSaleItem : public SceneObject {
    Q_OBJECT
    SCENE_REF(AvatarItem, buyAvatarItemSet)
    VIEW_PROPERTY(QList<int>, partIds, PartIds, QList<int>())
    VIEW_PROPERTY(QString, setName, SetName, QString())
    VIEW_PROPERTY(QString, priceText, PriceText, QString())
    VIEW_PROPERTY(QString, offParcentText, OffParcentText, QString())
    VIEW_PROPERTY(bool, soldOut, SoldOut, false)

public:
    void Initialize(const AvatarShopSetMaster& ssm);

    Q_INVOKABLE void BuyButton() { emit chosen(); }

signals:
    void chosen();
};
