// The sprite "brush/TEXT": white brush writing, as large as fits. Outlines stay crisp at sizes where glyph
// caches blur.

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include "platform/views/sprites.h"

namespace {

// The brush has poor Latin letters and lacks simplified Chinese; such a text is set in a bold serif
// throughout.
QFont FontFor(const QString& text) {
    const QFont brush("KouzanBrushFont");
    const QRawFont glyphs = QRawFont::fromFont(brush);
    const bool brushWrites = std::ranges::all_of(text, [&](QChar letter) {
        return letter.script() != QChar::Script_Latin && glyphs.supportsCharacter(letter);
    });
    return brushWrites ? brush : QFont("Noto Serif CJK SC", -1, QFont::Bold);
}

void PaintBrushWriting(QPainter& painter, QSizeF size, const QString& text) {
    QFont font = FontFor(text);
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
