// The sprite "brush/TEXT": white brush writing, as large as fits. Outlines stay crisp at sizes where glyph
// caches blur.

#include <QPainter>
#include <QPainterPath>

#include "platform/views/sprites.h"

namespace {

void PaintBrushWriting(QPainter& painter, QSizeF size, const QString& text) {
    QFont font;
    font.setFamilies({"KouzanBrushFont", "Noto Serif CJK SC"});
    font.setPixelSize(200);
    QPainterPath strokes;
    strokes.setFillRule(Qt::WindingFill);
    strokes.addText(0, 0, font, text);
    const QRectF ink = strokes.boundingRect();
    if (ink.isEmpty()) return;
    const double scale = std::min(size.width() / ink.width(), size.height() / ink.height());
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(scale, scale);
    painter.fillPath(strokes.translated(-ink.center()), Qt::white);
}

const bool registered = Sprites::AddPainter("brush", PaintBrushWriting);

}  // namespace
