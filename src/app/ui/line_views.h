#pragma once

#include "platform/views/image_view.h"

struct CGPoint {
    float x = 0;
    float y = 0;

    void ResetVal() { *this = {}; }
};

// A polyline through `points`, which are local positions. What lies outside the view is cut off.
class UILineRenderer : public PaintedView {
    Q_OBJECT
    SCENE_VALUE(QColor, color, Qt::white)
    // Half the line's thickness.
    SCENE_VALUE(float, halfWidth, 10)

public:
    QList<QPointF> points;

    // Call after each change of `points`.
    void UpdateWrite();
    // Four corners for each segment.
    const QList<QPointF>& Vertices() const { return vertices; }

    // The normal that the two segments at `current` share, so that they meet without a gap.
    static QPointF CalcNormal(std::optional<QPointF> prev, QPointF current, std::optional<QPointF> next);

protected:
    void Paint(QPainter& painter) override;

private:
    QList<QPointF> vertices;
};

// A straight bar from one world point towards another.
class LineImage : public ImageView {
    Q_OBJECT

public:
    LineImage();

    // `height` is the bar's length and `width` its thickness.
    void Setinfo(QPointF startPosition, QPointF endPosition, float height, float width, QColor color);
};
