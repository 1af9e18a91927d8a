#pragma once

#include "platform/views/button_view.h"
#include "rewards/avatar/avatar_manager.h"

// One part, as a cell of a screen's catalogue or, without a screen, as a tile that taps do not concern.
// PartCell.qml gives it its look; `sprite` is the part's picture and `text` its name.
class AvatarCatalogItem : public ButtonView {
    Q_OBJECT
    OPTIONAL_SCENE_REF(AvatarManager, avatarManager)
    VIEW_PROPERTY(int, partId, PartId, 0)

    VIEW_PROPERTY(QString, priceText, PriceText, QString())
    VIEW_PROPERTY(int, sex, Sex, AvatarMaster::kBothSexes)
    VIEW_PROPERTY(bool, worn, Worn, false)
    VIEW_PROPERTY(bool, owned, Owned, false)
    VIEW_PROPERTY(bool, forSale, ForSale, false)

public:
    void Initialize();

protected:
    void componentComplete() override;
    void OnPointerClick() override { ButtonTap(); }

private:
    void ButtonTap();
};
