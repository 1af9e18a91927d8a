#include "records/openings/circle_graph.h"

#include <QColor>

#include "platform/random.h"

namespace {

QColor LightTint() {
    const auto channel = [] { return Random::Range(0.6f, 1.0f); };
    const std::array rgb{channel(), channel(), channel()};
    return QColor::fromRgbF(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

void CircleGraph::Show() {
    // Shares of the games fill at most the circle and leave the rest empty; values that sum above it (win
    // rates, or games that count several openings) divide it, so that no segment covers another.
    qreal sum = 0;
    for (const qreal rate : std::as_const(rateList)) sum += std::max<qreal>(rate, 0);
    const qreal whole = std::max<qreal>(sum, 1);
    QVariantList segments;
    for (qreal start = 0; const qreal rate : std::as_const(rateList)) {
        const qreal share = std::max<qreal>(rate, 0) / whole;
        segments.append(QVariantMap{
            {"start", std::exchange(start, start + share)}, {"share", share}, {"tint", LightTint()}});
    }
    SetElementList(segments);
    sweep.Stop();
    sweep = Run(ShowAnim());
}

Routine CircleGraph::ShowAnim() {
    SetRevealed(0);
    while (Revealed() < 1) {
        co_await NextFrame();
        SetRevealed(std::min(Revealed() + speed, 1.0f));
    }
}

REGISTER_QML_TYPE(CircleGraph)
#include "moc_circle_graph.cpp"
