#pragma once

#include "platform/scene_object.h"
#include "rewards/prize/prize.h"

// A prize with its amount and a message; ShiningPrize.qml gives it its look.
class PrizeView : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, sprite, Sprite, QString())
    VIEW_PROPERTY(QString, amountText, AmountText, QString())
    VIEW_PROPERTY(QString, messageText, MessageText, QString())

public:
    // The amount stands behind `sign`; an avatar part has none.
    void Show(const Prize& prize, QChar sign, const QString& message = {});
};
