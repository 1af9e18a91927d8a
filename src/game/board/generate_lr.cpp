/*
 * Draws a chain of points as one bar for each pair of neighbours, destroying the previous bars
 * first, so Print replaces the picture and fewer than two points leave it empty.
 */
#include "game/board/generate_lr.h"

#include "platform/scenes.h"

void GenerateLR::Print(const QList<QPointF>& my2DPoint) {
    Refresh();
    for (qsizetype next = 1; next < my2DPoint.size(); ++next)
        DrawLine({my2DPoint[next - 1], my2DPoint[next]});
}

void GenerateLR::Refresh() {
    for (LineImage* bar : std::exchange(objes, {})) Scenes::Destroy(bar);
}

void GenerateLR::DrawLine(QLineF line) {
    objes.append(Scenes::Create<LineImage>("Line", content));
    objes.last()->Setinfo(line.p1(), line.p2(), static_cast<float>(line.length()), lineWidth, color);
}

REGISTER_QML_TYPE(GenerateLR)
#include "moc_generate_lr.cpp"
