#pragma once

#include <QStringListModel>

#include "platform/behaviour.h"
#include "rewards/avatar/avatar_item.h"

// The dress-up screen, and the base of the shop and the fitting room, which list other parts and answer a tap
// on one differently.
class AvatarManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(AvatarItem, avatarItem)
    SCENE_REF(SceneObject, debugObject)
    // The ids of the listed parts, for the grid, which makes cells only for those in view.
    Q_PROPERTY(QAbstractItemModel* catalog READ Catalog CONSTANT)
    VIEW_PROPERTY(int, nowCatalogCategoryTabIndex, NowCatalogCategoryTabIndex, 0)
    VIEW_PROPERTY(int, sexType, SexType, AvatarMaster::kMale)

public:
    // An empty or unreadable string gives the default of `sexType`.
    static AvatarData AvatarLoad(const QString& adString, int sexType);
    static AvatarData OwnAvatar();
    // Stores it as the outfit of the current sex; false when the device could not, which a dialog says.
    [[nodiscard]] static bool AvatarDataSave(const AvatarData& ad);

    QAbstractItemModel* Catalog() { return &catalog; }
    const AvatarData& NowAvatarData() const { return nowAvatarData; }

    // A tap on a part's cell.
    virtual void ChoosePart(const AvatarMaster& am);

    Q_INVOKABLE void AvatarSexTypeChangeButton(int sex);
    Q_INVOKABLE void CatalogTabChangeButton(int index);
    // Stores what is shown; where that cannot be stored, the stored outfit shows again.
    Q_INVOKABLE void AvatarSaveButton();
    Q_INVOKABLE void AvatarRandomChangeButton();
    Q_INVOKABLE void BackButton();
    Q_INVOKABLE void ShopButton();
    Q_INVOKABLE void AvatarChangeSceneButton();

    // The developer panel.
    Q_INVOKABLE void DebugDiamonds();
    Q_INVOKABLE void DebugAllParts();
    Q_INVOKABLE void DebugNoParts();

signals:
    // What is worn or owned may have changed.
    void refreshed();

protected:
    void Awake() override;

    // Whether the screen lists the part, on whichever tab.
    virtual bool Offers(const AvatarMaster& am) const;
    bool SuitsSex(const AvatarMaster& am) const;

    enum class Wearing { Tried, Kept };
    // Puts the part on, with its sound; one that is `Kept` only once it is stored. False when it is worn
    // already, or could not be stored.
    bool AvatarSet(const AvatarMaster& am, Wearing wearing = Wearing::Tried);
    void AvatarChange(const AvatarData& ad);
    void ShowStoredAvatar();
    void AvatarCatalogRefresh();
    // Parts have been gained or lost.
    virtual void OnWardrobeChanged() { AvatarCatalogRefresh(); }

private:
    AvatarData nowAvatarData{};
    QStringListModel catalog;
};
