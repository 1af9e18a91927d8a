/*
 * Draws a piece from vector shapes and registers it as a sprite painter. The registered function
 * splits the variant into a PieceLook, and PaintPiece lays down the shadows, the edge, the face
 * and the label, from back to front. The shapes are given in units of one board square and scaled
 * to the area at the end.
 */
#include "app/ui/piece_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/views/sprites.h"

namespace {

// The piece is designed on one square of the board, around its centre.
constexpr QSizeF kSquare{97.5, 105};
const QPolygonF kOutline{QPointF(0, -47), QPointF(31, -35), QPointF(42, 44), QPointF(-42, 44),
                         QPointF(-31, -35)};
constexpr QRectF kLabelRoom{-28, -26, 56, 60};

QPainterPath LabelPath(const QString& label) {
    QFont font("Noto Serif CJK JP");
    font.setBold(true);
    font.setPixelSize(58);
    QPainterPath path;
    path.addText(0, 0, font, label);
    const QRectF ink = path.boundingRect();
    // A blank label has no ink, and its zero width and height would be divisors below.
    if (ink.isEmpty()) return path;
    // Labels of several letters are narrowed to fit.
    QTransform fit = QTransform::fromTranslate(kLabelRoom.center().x(), kLabelRoom.center().y());
    // Each axis shrinks on its own and never grows: ink 112 wide and 40 high is scaled by 0.5
    // across and by 1 down.
    fit.scale(std::min(1.0, kLabelRoom.width() / ink.width()),
              std::min(1.0, kLabelRoom.height() / ink.height()));
    // The step added last acts first: the ink's centre moves to the origin, is scaled there, and
    // then moves to the middle of the label room.
    return fit.translate(-ink.center().x(), -ink.center().y()).map(path);
}

const bool registered =
    Sprites::AddPainter("piece", [](QPainter& painter, QSizeF area, const QString& variant) {
        const QStringList words = variant.split('/');
        const double size = words.contains("small") ? 0.88 : words.contains("medium") ? 0.95 : 1;
        // split returns at least one word, even for an empty variant, so first is valid.
        PaintPiece(painter, area, {words.first(), words.contains("white"), words.contains("promoted"), size});
    });

}  // namespace

void PaintPiece(QPainter& painter, QSizeF area, const PieceLook& look) {
    // The tighter side decides, so the piece keeps its proportions: an area of 195 by 105 gives 1,
    // not 2.
    const double scale =
        look.size * std::min(area.width() / kSquare.width(), area.height() / kSquare.height());
    // Only the shapes are turned, not the painter. Otherwise the layer offsets and the gradient
    // would turn with a white piece.
    const QTransform turn = QTransform().rotate(look.white ? 180 : 0);
    const QPolygonF outline = turn.map(kOutline);
    painter.save();
    painter.translate(area.width() / 2, area.height() / 2);
    painter.scale(scale, scale);
    painter.translate(0, -2);

    const auto layer = [&](QPointF offset, const QBrush& brush) {
        painter.setBrush(brush);
        painter.drawPolygon(outline.translated(offset));
    };
    painter.setPen(Qt::NoPen);
    layer({3, 7.5}, QColor(40, 20, 0, 40));
    layer({2, 6}, QColor(40, 20, 0, 56));
    layer({0, 4}, QColor(0xa9722c));
    QLinearGradient boxwood(-48, -52, 48, 52);
    boxwood.setStops({{0, QColor(0xfff0c4)}, {1, QColor(0xeec47a)}});
    painter.setPen(QPen(QColor(0x94652a), 1.3));
    layer({}, boxwood);

    painter.fillPath(turn.map(LabelPath(look.label)), QColor(look.promoted ? 0xb3200f : 0x211a14));
    painter.restore();
}
