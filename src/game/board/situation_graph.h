#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <array>
#include <span>

// The evaluation graph as numbers: its scale, and its points from the middle of the left edge, y up.
struct SituationGraph {
    static constexpr int maxPoint = 9999;
    using Labels = std::array<int, 6>;
    static constexpr std::array<Labels, 5> pointSetUps{{
        {300, 200, 100, -100, -200, -300},
        {900, 600, 300, -300, -600, -900},
        {2700, 1800, 900, -900, -1800, -2700},
        {8100, 5400, 2700, -2700, -5400, -8100},
        {9999, 6666, 3333, -3333, -6666, -9999},
    }};

    // From the top down.
    Labels labels;
    // The origin, then one for each value.
    QList<QPointF> points;

    SituationGraph(std::span<const int> values, QSizeF area);
};
