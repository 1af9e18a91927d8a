// The large surfaces, as sprites: "backdrop/waves", "backdrop/hemp", "backdrop/tortoise", "wood/board" and
// "wood/stand".

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <random>

#include "platform/views/sprites.h"

namespace {

constexpr double kScreenWidth = 1080;

// Calls `draw` for the points of staggered rows that cover `area` and a margin around it.
void ForEachLatticePoint(QSizeF area, QSizeF step, const std::function<void(QPointF)>& draw) {
    // The margin below goes by the step's width because shapes can reach much further than one
    // row: the wave rows are 45 apart, but their circles have a radius of 90. Row -1 is staggered
    // like the other odd rows, since -1 % 2 is -1 and counts as true.
    for (int row = -1; row * step.height() < area.height() + step.width(); ++row) {
        for (double x = row % 2 ? step.width() / 2 : 0; x < area.width() + step.width(); x += step.width()) {
            draw({x, row * step.height()});
        }
    }
}

// The first corner at 30 degrees puts a point at the top and upright edges at the sides, so the
// hexagon is sqrt(3) radii wide.
QPolygonF Hexagon(QPointF centre, double radius) {
    QPolygonF corners;
    for (int corner = 0; corner < 6; ++corner)
        corners << centre + QLineF::fromPolar(radius, 30 + 60 * corner).p2();
    return corners;
}

void PaintWaves(QPainter& painter, QSizeF area) {
    constexpr double kRadius = 90;
    painter.setBrush(QColor(0x1b2f4e));
    painter.setPen(QPen(QColor(0x243d63), 3));
    // Rows are painted from top to bottom, and each covers the lower part of those above, which
    // leaves only overlapping arcs to see. The filled circles cover the whole area, so no ground
    // is painted first.
    ForEachLatticePoint(area, {2 * kRadius, kRadius / 2}, [&](QPointF centre) {
        // The largest ring comes first, as each one is filled and would hide any smaller ring
        // drawn before it.
        for (int ring = 4; ring > 0; --ring)
            painter.drawEllipse(centre, kRadius * ring / 4, kRadius * ring / 4);
    });
}

void PaintHempLeaves(QPainter& painter, QSizeF area) {
    constexpr double kSide = 170;
    painter.fillRect(QRectF({}, area), QColor(0x1b3d32));
    painter.setPen(QPen(QColor(0x265244), 3));
    // These steps make a lattice of equilateral triangles with sides of kSide.
    ForEachLatticePoint(area, {kSide, kSide * std::sqrt(3) / 2}, [&](QPointF centre) {
        for (int ray = 0; ray < 12; ++ray) {
            // Even rays go halfway to the six neighbours and meet theirs, forming the triangles'
            // sides. Odd rays end at the triangles' centres, kSide / sqrt(3) away, where three of
            // them meet.
            painter.drawLine(
                QLineF::fromPolar(ray % 2 ? kSide / std::sqrt(3) : kSide / 2, 30 * ray).translated(centre));
        }
    });
}

void PaintTortoiseShell(QPainter& painter, QSizeF area) {
    constexpr double kRadius = 84;
    painter.fillRect(QRectF({}, area), QColor(0x40222c));
    painter.setPen(QPen(QColor(0x573039), 3));
    // With these steps hexagons of the full radius share their edges and leave no gaps.
    ForEachLatticePoint(area, {kRadius * std::sqrt(3), kRadius * 1.5}, [&](QPointF centre) {
        painter.drawPolygon(Hexagon(centre, kRadius));
        painter.drawPolygon(Hexagon(centre, kRadius * 0.8));
        for (const QPointF petal : Hexagon(centre, kRadius * 0.26)) painter.drawEllipse(petal, 10, 10);
    });
}

void PaintBackdrop(QPainter& painter, QSizeF size, const QString& variant) {
    // A preview shows the pattern at half its size.
    const double scale = size.width() < kScreenWidth ? 0.5 : 1;
    // The patterns work in unscaled units: a preview 540 wide is painted as an area 1080 wide at
    // half size.
    const QSizeF area = size / scale;
    painter.scale(scale, scale);
    (variant == "hemp"       ? PaintHempLeaves
     : variant == "tortoise" ? PaintTortoiseShell
                             : PaintWaves)(painter, area);
    // The shade goes over the pattern and grows denser towards the bottom.
    QLinearGradient dusk(0, 0, 0, area.height());
    dusk.setStops({{0, QColor(8, 14, 26, 25)}, {1, QColor(8, 14, 26, 190)}});
    painter.fillRect(QRectF({}, area), dusk);
}

void PaintWood(QPainter& painter, QSizeF size, const QString& variant) {
    const bool dark = variant == "stand";
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setStops({{0, QColor(dark ? 0xa8703a : 0xedc784)}, {1, QColor(dark ? 0x7d4c22 : 0xd9a65a)}});
    painter.fillRect(QRectF({}, size), ground);

    std::minstd_rand0 generator(7);  // the same grain every time
    // Each call takes the next number of the sequence, so adding, removing or reordering calls
    // changes all the grain that follows.
    const auto upTo = [&](double limit) {
        return limit * static_cast<double>(generator()) / generator.max();
    };
    // The fixed 2 keeps the lines apart and makes sure that the loop moves on.
    for (double x = 0; x < size.width(); x += 2 + upTo(9)) {
        const QColor shade(115, 64, 13, 8 + static_cast<int>(upTo(25)));
        const QPen pen(shade, 0.6 + upTo(2));
        // Braces are evaluated from left to right, which fixes the order of the three draws. As
        // function arguments they would have no set order.
        const std::array sway{upTo(10), -upTo(10), upTo(6)};
        QPainterPath grain({x, 0});
        grain.cubicTo(x + sway[0], size.height() / 3, x + sway[1], size.height() * 2 / 3, x + sway[2],
                      size.height());
        painter.strokePath(grain, pen);
    }
}

// The && means that wood is registered only if the first call returned true.
const bool registered =
    Sprites::AddPainter("backdrop", PaintBackdrop) && Sprites::AddPainter("wood", PaintWood);

}  // namespace
