/*
 * Turns a list of evaluations into a vertical scale and the points of a line.
 */
#include "game/board/situation_graph.h"

#include <algorithm>

SituationGraph::SituationGraph(std::span<const int> values, QSizeF area) : points{QPointF()} {
    const auto clamped = [](int value) { return std::clamp(value, -maxPoint, maxPoint); };
    int largest = 0;
    for (const int value : values) largest = std::max(largest, std::abs(clamped(value)));
    // Takes the first scale whose top label is above the largest magnitude, so 299 fits the 300
    // scale but 300 needs the 900 one. The search stops before the last scale, which therefore
    // serves 8100 and up.
    labels = *std::find_if(pointSetUps.begin(), pointSetUps.end() - 1,
                           [&](const Labels& scale) { return scale.front() > largest; });

    const double step = values.empty() ? 0 : area.width() / static_cast<double>(values.size());
    for (const int value : values) {
        points.append(
            {step * static_cast<double>(points.size()), area.height() * clamped(value) / labels.front() / 2});
    }
}
