#pragma once

#include "app/ui/line_views.h"

// Draws a polyline as separate bars under `content`.
class GenerateLR : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, content)
    SCENE_VALUE(float, lineWidth, 4)
    SCENE_VALUE(QColor, color, Qt::white)

public:
    // The points are world positions.
    void Print(const QList<QPointF>& my2DPoint);
    void Refresh();

private:
    void DrawLine(QLineF line);

    QList<LineImage*> objes;
};
