#pragma once

#include "platform/behaviour.h"

// A pie of values, clockwise from the top, each drawn as that fraction of the circle, the rest left empty;
// values that sum above 1 are drawn as their shares of the sum. OpeningPie.qml is its look.
class CircleGraph : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(QList<qreal>, rateList, QList<qreal>())
    // Of the whole circle, in each frame.
    SCENE_VALUE(float, speed, 0.05f)
    // The segments, each with its `start` and `share` as fractions of the circle and its `tint`.
    VIEW_PROPERTY(QVariantList, elementList, ElementList, QVariantList())
    VIEW_PROPERTY(float, revealed, Revealed, 0)

public:
    // Draws it anew, in new colours.
    Q_INVOKABLE void Show();

private:
    Routine ShowAnim();

    RoutineHandle sweep;
};
