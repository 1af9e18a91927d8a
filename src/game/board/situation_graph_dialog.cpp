/*
 * Shows logged evaluations in the dialog. Print cuts the log to the moves played, lets
 * SituationGraph compute scale and points, and hands the points to WriteGraph, which feeds both
 * the line and the markers.
 */
#include "game/board/situation_graph_dialog.h"

#include "game/board/board_texts.h"
#include "game/board/situation_graph.h"
#include "platform/scenes.h"

namespace {
constexpr float kMarkerScale = 0.7f;
}

void SituationGraphDialog::Print(std::span<const int> pointOrigion, int pointLength) {
    // A negative length counts as 0 and one beyond the log as the whole log, since `first` must
    // not be asked for more than there is.
    const auto values =
        pointOrigion.first(std::clamp<std::size_t>(std::max(pointLength, 0), 0, pointOrigion.size()));
    const SituationGraph graph(values, boardSizeTrans->size());
    WriteGraph(graph.points);
    turnText->SetText(QString::number(values.size()) + BoardTexts::turnString.Now());
    QStringList labels;
    for (const int label : graph.labels) labels.append(QString::number(label));
    SetPointText(labels);
}

void SituationGraphDialog::WriteGraph(QList<QPointF> points) {
    // The origin is always present, so a single point means that there are no values to draw.
    if (points.size() < 2) points.clear();
    // The points count x from the left edge, while line and markers are placed from the centre: in
    // an area 400 wide, x = 0 becomes -200.
    for (QPointF& point : points) point.rx() -= boardSizeTrans->width() / 2;
    lineRenderer->SetActive(!points.isEmpty());
    lineRenderer->points = points;
    lineRenderer->UpdateWrite();

    while (tenList.size() < points.size()) tenList.append(Scenes::Instantiate(tenPrefab, boardSizeTrans));
    // Markers are kept for the next drawing, so the list can be longer than the points. The
    // surplus ones are hidden, and `value` gives them a zero position instead of reading past the
    // end.
    for (qsizetype index = 0; index < tenList.size(); ++index) {
        tenList[index]->SetActive(index < points.size());
        tenList[index]->SetLocalScale(kMarkerScale);
        tenList[index]->SetLocalPosition(points.value(index));
    }
}

REGISTER_QML_TYPE(SituationGraphDialog)
#include "moc_situation_graph_dialog.cpp"
