#pragma once

#include "platform/behaviour.h"

// One package's button.
class DenshoShop : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(int, billingProductId, BillingProductId, 0)
    VIEW_PROPERTY(QString, priceNumText, PriceNumText, QString())
    VIEW_PROPERTY(QString, getNumText, GetNumText, QString())
    // Empty without a bonus.
    VIEW_PROPERTY(QString, bonusNumText, BonusNumText, QString())

public:
    void Initialize(int index, int priceNum, int getNum, int bonusNum);
};

// Sells densho items for diamonds; DenshoStore.qml is its look.
class DenshoShopManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, purchaseShopButtonOriginal)
    SCENE_REF(QQuickItem, buttonParent)
    SCENE_REF(SceneObject, confirmDialog)
    SCENE_REF(SceneObject, success)
    SCENE_REF(SceneObject, failure)
    // The diamond shop, for a player who is short. The online game has none, since its clock runs.
    OPTIONAL_SCENE_REF(SceneObject, purchaseShopManager)
    VIEW_PROPERTY(QString, question, Question, QString())

public:
    static constexpr std::array PriceArray{5, 40, 50, 125, 250, 425};
    static constexpr std::array GetArray{1, 9, 12, 32, 68, 120};
    // Per cent, as advertised.
    static constexpr std::array BonusArray{0, 13, 20, 28, 36, 41};

    Q_INVOKABLE void Buy(int bpId);
    Q_INVOKABLE void ConfirmButton();

protected:
    void OnEnable() override;

private:
    QList<DenshoShop*> purchaseShopButtonList;
    int billingProductId = 0;
};
