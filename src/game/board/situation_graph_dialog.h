#pragma once

#include <span>

#include "app/ui/line_views.h"
#include "platform/views/text_view.h"

// Draws the evaluations of a game as a line with a marker at each move; SituationGraphCard.qml is its look.
class SituationGraphDialog : public SceneObject {
    Q_OBJECT
    // The drawing area.
    SCENE_REF(SceneObject, boardSizeTrans)
    // Centred on the drawing area, as are the markers.
    SCENE_REF(UILineRenderer, lineRenderer)
    SCENE_REF(QQmlComponent, tenPrefab)
    SCENE_REF(TextView, turnText)
    // The six labels of the axis, from the top down.
    VIEW_PROPERTY(QStringList, pointText, PointText, QStringList())

public:
    // Draws the first `pointLength` values.
    void Print(std::span<const int> pointOrigion, int pointLength);
    Q_INVOKABLE void Close() { SetActive(false); }

private:
    void WriteGraph(QList<QPointF> points);

    QList<SceneObject*> tenList;
};
