/*
 * Renders a sprite at the asked size, multiplies in the colour and cuts out the filled share.
 * White skips the tinting and a full amount skips the cutting. Changes of sprite, colour or amount
 * ask for a repaint.
 */
#include "platform/views/image_view.h"

#include <QPainter>
#include <QPainterPath>
#include <span>

#include "platform/views/sprites.h"

namespace {

QImage Tinted(QImage image, QColor tint) {
    // The pixels are taken as 32-bit and premultiplied, so the tint must be too: white at alpha
    // 128 brings an opaque white pixel to 128 in all four channels.
    const QRgb factors = qPremultiply(tint.rgba());
    const auto times = [](int a, int b) { return a * b / 255; };
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(times(qRed(pixel), qRed(factors)), times(qGreen(pixel), qGreen(factors)),
                      times(qBlue(pixel), qBlue(factors)), times(qAlpha(pixel), qAlpha(factors)));
    }
    return image;
}

QPainterPath FilledPart(QRectF whole, ImageView::Fill method, double amount) {
    QPainterPath part;
    if (method == ImageView::Radial) {
        const double reach = whole.width() + whole.height();
        part.moveTo(whole.center());
        // The sweep starts at the top and runs clockwise, a quarter turn for 0.25. The oval
        // reaches beyond the corners, so only the image's edges bound it.
        part.arcTo(whole.adjusted(-reach, -reach, reach, reach), 90, -360 * amount);
    } else if (method == ImageView::Horizontal) {
        // Grows from the left: 0.25 of a width of 100 keeps the first 25.
        part.addRect(whole.adjusted(0, 0, -whole.width() * (1 - amount), 0));
    } else {
        part.addRect(whole.adjusted(0, whole.height() * (1 - amount), 0, 0));
    }
    return part;
}

}  // namespace

ImageView::ImageView() {
    for (const auto changed :
         {&ImageView::spriteChanged, &ImageView::colorChanged, &ImageView::fillAmountChanged}) {
        connect(this, changed, this, &QQuickItem::update);
    }
}

QImage ImageView::Render(QSize pixels) {
    // Written as a negation so that a NaN amount also draws nothing.
    if (Sprite().isEmpty() || !(FillAmount() > 0)) return {};
    QImage image = Sprites::Render(Sprite(), size(), pixels, stretch);
    if (Color() != Qt::white) image = Tinted(image, Color());
    if (FillAmount() >= 1) return image;
    return Sprites::Draw(pixels, pixels, [&](QPainter& painter) {
        painter.fillPath(FilledPart(image.rect(), fillMethod, FillAmount()), image);
    });
}

REGISTER_QML_TYPE(ImageView)
#include "moc_image_view.cpp"
