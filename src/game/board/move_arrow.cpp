/*
 * Names the arrow sprite for a piece and paints it on demand. GetEffect writes the type number and
 * "own" or "foe" into the name, and PaintArrows reads both back from the variant, using the number
 * as an index into kModels. The order of kModels, the order of MoveArrowType and the format of the
 * name must therefore change together.
 */
#include "game/board/move_arrow.h"

#include <QPainter>
#include <algorithm>

#include "platform/views/sprites.h"
#include "rules/kyokumen_util.h"

namespace {

// By MoveArrowType, the piece whose moves the shape shows.
constexpr std::array kModels{FU, KA, HI, KY, KE, GI, KI, OU, UM, RY};

constexpr double kShaft = 7, kHead = 19, kHeadLength = 26;
constexpr double kClearOfPiece = 44;

// Along the x axis from the edge of the piece to `tip`; a slide has a second head.
QPolygonF Arrow(double tip, bool slides) {
    QPolygonF half{QPointF(kClearOfPiece, kShaft)};
    const auto addHead = [&](double end) {
        half << QPointF(end - kHeadLength, kShaft) << QPointF(end - kHeadLength, kHead);
    };
    // The inner head ends 18.2 units (0.7 of 26) behind the tip. It is added first because the
    // outline runs outward from the piece.
    if (slides) addHead(tip - kHeadLength * 0.7);
    addHead(tip);
    QPolygonF whole = half;
    whole << QPointF(tip, 0);
    // The other half is the same points mirrored and walked backwards, from the tip to the piece,
    // which completes the outline.
    for (auto point = half.crbegin(); point != half.crend(); ++point)
        whole << QPointF(point->x(), -point->y());
    return whole;
}

void PaintArrows(QPainter& painter, QSizeF size, const QString& variant) {
    const KOMAINF model = kModels.at(variant.section('/', 0, 0).toInt());
    const QSizeF square(size.width() / 3, size.height() / 5);
    painter.translate(size.width() / 2, size.height() / 2);
    painter.setPen(QPen(QColor(0xf6eedb), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(variant.endsWith("own") ? 0x2563a8 : 0xc23b22));
    for (int index = 0; index < std::ssize(PieceRules::Direct); ++index) {
        if (!PieceRules::canGo(index, model)) continue;
        const Direction step = PieceRules::Direct[index];
        // The painter's y axis points down, so the minus makes a step with positive `dan` point
        // up.
        const QLineF way({0, 0}, {step.suji * square.width(), -step.dan * square.height()});
        const bool slides = PieceRules::canJump(index, model);
        // QLineF counts angles counter-clockwise and QTransform turns clockwise here, hence the
        // minus: a step straight up has angle 90 and turns the arrow by -90.
        painter.drawPolygon(
            QTransform().rotate(-way.angle()).map(Arrow(way.length() * (slides ? 1.42 : 0.95), slides)));
    }
}

const bool registered = Sprites::AddPainter("arrows", PaintArrows);

}  // namespace

MoveArrow::MoveArrowType MoveArrow::TypeOf(KOMAINF koma) {
    if (!KyokumenUtil::IsPiece(koma)) return MoveArrowType::NONE;
    const auto model = std::ranges::find(kModels, WithoutOwner(koma));
    // The promoted minor pieces have no shape of their own.
    return model == kModels.end() ? MoveArrowType::KIN : MoveArrowType(model - kModels.begin());
}

QString MoveArrow::GetEffect(KOMAINF komaInf, bool own) {
    const MoveArrowType type = TypeOf(komaInf);
    if (type == MoveArrowType::NONE) return {};
    return QString("arrows/%1/%2").arg(static_cast<int>(type)).arg(own ? "own" : "foe");
}
