// The sprite "grid/MARGIN": the lines and star points of a board, inside that margin. Each line is laid on
// whole pixels, so that all look alike at any window size.

#include <QPainter>
#include <cmath>

#include "platform/views/sprites.h"

namespace {

constexpr int kSquaresAcross = 9;
constexpr QRgb kLacquer = 0x3b2810;

void PaintGrid(QPainter& painter, QSizeF size, const QString& variant) {
    const double margin = variant.toDouble();
    // The frame is converted to device pixels and the transform then dropped, so that the rounding
    // below falls on real pixels. The scale has to be read before the reset.
    const QRectF frame =
        painter.transform().mapRect(QRectF({}, size).adjusted(margin, margin, -margin, -margin));
    const double pixelsPerUnit = painter.transform().m11();
    painter.resetTransform();

    const auto crossing = [&](int column, int row) {
        // Each crossing is rounded from the whole frame, so errors do not add up: a width of 100
        // gives 0, 11, 22, 33, 44, 56.
        return QPoint(qRound(frame.left() + frame.width() * column / kSquaresAcross),
                      qRound(frame.top() + frame.height() * row / kSquaresAcross));
    };
    for (int line = 0; line <= kSquaresAcross; ++line) {
        const int thickness = std::max(1, qRound((line % kSquaresAcross ? 2 : 4) * pixelsPerUnit));
        // QRect includes both corners, hence the minus one: a thickness of 4 at x = 100 fills 98
        // to 101.
        const QPoint before(thickness / 2, thickness / 2), after(thickness - 1, thickness - 1);
        const auto draw = [&](QPoint from, QPoint to) {
            painter.fillRect(QRect(from - before, to - before + after), QColor(kLacquer));
        };
        draw(crossing(line, 0), crossing(line, kSquaresAcross));
        draw(crossing(0, line), crossing(kSquaresAcross, line));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kLacquer));
    for (const QPointF star : {crossing(3, 3), crossing(3, 6), crossing(6, 3), crossing(6, 6)}) {
        painter.drawEllipse(star, 7 * pixelsPerUnit, 7 * pixelsPerUnit);
    }
}

const bool registered = Sprites::AddPainter("grid", PaintGrid);

}  // namespace
