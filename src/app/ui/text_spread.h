#pragma once

#include "platform/behaviour.h"

// Letters that fly apart from their centre, hold, then grow and fade; SpreadingText.qml draws them.
class TextSpread : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
    SCENE_VALUE(float, spreadTime, 1)
    SCENE_VALUE(float, spreadPow, 5)
    SCENE_VALUE(float, intervalTime, 0.5f)
    SCENE_VALUE(float, alphaTime, 1)
    SCENE_VALUE(float, finalScale, 1.2f)
    SCENE_VALUE(float, finalAddTextScale, 0.5f)
    // The outline's colour, which only ever fades.
    VIEW_PROPERTY(QColor, effectColor, EffectColor, Qt::black)

    // What the look applies to each letter: a factor on its distance from the centre, its scale, its opacity.
    VIEW_PROPERTY(double, spread, Spread, 0)
    VIEW_PROPERTY(double, letterScale, LetterScale, 1)
    VIEW_PROPERTY(double, fade, Fade, 1)

protected:
    void Step(float frameTime) override;

private:
    float timer = 0;
};
