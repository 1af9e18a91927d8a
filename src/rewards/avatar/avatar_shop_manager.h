/*
 * Declares a catalogue screen on which choosing a part opens a purchase dialog, where the fitting
 * room would put the part on. Between one button press and the next, the members hold what is
 * about to be bought and what was bought last.
 */
#pragma once

#include "app/ui/page_controller.h"
#include "rewards/avatar/avatar_catalog_item.h"
#include "rewards/avatar/avatar_shop_set_sale_item.h"

// The avatar shop: the parts of both sexes that can still be bought, under a pager of discounted sets.
class AvatarShopManager : public AvatarManager {
    Q_OBJECT
    SCENE_REF(SceneObject, avatarBuyOneDialog)
    SCENE_REF(AvatarCatalogItem, buyAvatarCatalogItemOne)
    SCENE_REF(AvatarItem, buyAvatarItemOne)
    SCENE_REF(SceneObject, avatarBuySetDialog)
    SCENE_REF(AvatarShopSetSaleItem, buySetView)
    SCENE_REF(SceneObject, buyChangeDialog)
    SCENE_REF(QQmlComponent, avatarShopSetSaleItemOriginal)
    SCENE_REF(PageController, pageController)
    SCENE_REF(SceneObject, purchaseShopManager)

public:
    void ChoosePart(const AvatarMaster& am) override { AvatarBuyOneDialogOpen(am); }

    Q_INVOKABLE void OneBuyButton();
    Q_INVOKABLE void SetBuyButton();
    // Puts the last purchase on.
    Q_INVOKABLE void BuyChangeButton();
    Q_INVOKABLE void TrySceneButton();

protected:
    void Start() override { AvatarShopSetSaleItemGenerate(); }
    bool Offers(const AvatarMaster& am) const override;
    void OnWardrobeChanged() override;

private:
    void AvatarShopSetSaleItemGenerate();
    void AvatarShopSetSaleItemRefresh();
    void AvatarBuyOneDialogOpen(const AvatarMaster& am);
    void AvatarBuySetDialogOpen(const AvatarShopSetMaster& ssm);
    void OfferToWear(SceneObject* buyDialog, std::vector<const AvatarMaster*> parts, int sex);

    // One page for each set, in the table's order; filled by Start.
    QList<AvatarShopSetSaleItem*> avatarShopSetSaleItemList;
    // Null until a part is chosen, so OneBuyButton may be called only from the dialog that
    // choosing opens.
    const AvatarMaster* buyAvatarMasterOne = nullptr;
    // Null until a set is chosen, with the same rule for SetBuyButton.
    const AvatarShopSetMaster* buyAvatarShopSetMaster = nullptr;
    // What BuyChangeButton puts on; replaced by each stored purchase.
    std::vector<const AvatarMaster*> boughtParts;
    int boughtSex = AvatarMaster::kBothSexes;
};
