/*
 * Draws lines in two ways: UILineRenderer as a filled outline through many points, LineImage as a
 * stretched and turned sprite. UpdateWrite turns the points into four corners for each segment,
 * and Paint fills these.
 */
#include "app/ui/line_views.h"

#include <QPainter>
#include <QPainterPath>

QPointF UILineRenderer::CalcNormal(std::optional<QPointF> prev, QPointF current,
                                   std::optional<QPointF> next) {
    // At an end of the line the point itself stands in for the missing neighbour. For (0,0),
    // (10,0), (10,10) the chord at the middle is (-10,-10) and the normal about (0.71,-0.71). If
    // both neighbours coincide, the result is zero.
    const QPointF chord = prev.value_or(current) - next.value_or(current);
    return QVector2D(QPointF(-chord.y(), chord.x())).normalized().toPointF();
}

void UILineRenderer::UpdateWrite() {
    const auto at = [this](qsizetype i) {
        return i >= 0 && i < points.size() ? std::optional(points[i]) : std::nullopt;
    };
    const auto offset = [&](qsizetype i) { return CalcNormal(at(i - 1), points[i], at(i + 1)) * halfWidth; };
    vertices.clear();
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i], b = points[i + 1];
        // The corners go round the segment, as the fill needs. From (0,0) to (100,0) with
        // `halfWidth` 10 they are (0,10), (100,10), (100,-10), (0,-10). Fewer than two points give
        // none.
        vertices << a - offset(i) << b - offset(i + 1) << b + offset(i + 1) << a + offset(i);
    }
    update();
}

void UILineRenderer::Paint(QPainter& painter) {
    QPainterPath line;
    // With odd-even filling, overlapping segments would cut holes in the line.
    line.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < vertices.size(); i += 4) line.addPolygon(vertices.mid(i, 4));
    painter.translate(boundingRect().center());
    // Points count from the view's centre with y upwards, while the painter's y runs down.
    painter.scale(1, -1);
    painter.fillPath(line, color);
    // The shared normals pinch the line at a sharp corner.
    painter.setPen(QPen(color, 2 * halfWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(points);
}

LineImage::LineImage() {
    SetSprite("solid");
    // The bar must turn about its left end, which stays at the start position.
    setTransformOrigin(Left);
    setAntialiasing(true);
}

void LineImage::Setinfo(QPointF startPosition, QPointF endPosition, float height, float width, QColor color) {
    // The length is taken as given; `endPosition` sets only the direction.
    setSize({height, width});
    SetWorldPosition(startPosition);
    TransformExtensions::LookAt2D(this, endPosition, TransformExtensions::kRight);
    SetColor(color);
}

REGISTER_QML_TYPE(UILineRenderer)
REGISTER_QML_TYPE(LineImage)
#include "moc_line_views.cpp"
