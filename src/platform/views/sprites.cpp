/*
 * Draws pictures by name, with the painter registered for the part before the first "/" or else
 * from an SVG asset. Render puts a cache in front of Paint, and Draw supplies the image and the
 * scaling from canvas units to pixels.
 */
#include "platform/views/sprites.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/assets.h"

namespace {

constexpr qsizetype kCacheBytes = 32 << 20;

// A static inside the function is made on first use, so static initialisers elsewhere can call
// AddPainter in any order.
QHash<QString, Sprites::Painter>& Painters() {
    static QHash<QString, Sprites::Painter> painters{
        {"solid", [](QPainter& painter, QSizeF size, const QString&) {
             painter.fillRect(QRectF({}, size), Qt::white);
         }}};
    return painters;
}

QString FamilyOf(const QString& name) { return name.section('/', 0, 0); }
QString AssetOf(const QString& name) { return "pictures/" + name + ".svg"; }

}  // namespace

bool Sprites::AddPainter(const QString& family, Painter painter) {
    Painters().insert(family, std::move(painter));
    return true;
}

bool Sprites::Exists(const QString& name) {
    return Painters().contains(FamilyOf(name)) || Assets::Exists(AssetOf(name));
}

void Sprites::Paint(QPainter& painter, const QString& name, QSizeF size, bool stretch) {
    if (!Exists(name)) return qWarning("There is no picture \"%s\"", qUtf8Printable(name));
    painter.save();
    // A registered painter goes before an SVG of the same name. Without one, value() gives an
    // empty function, which tests false.
    if (const Painter paint = Painters().value(FamilyOf(name))) {
        paint(painter, size, name.section('/', 1));
    } else {
        QSvgRenderer svg(Assets::Read(AssetOf(name)));
        // A square viewBox in a size of 100 x 50 becomes 50 x 50, and centring then moves it to x
        // = 25.
        QRectF area({}, stretch ? size : svg.viewBoxF().size().scaled(size, Qt::KeepAspectRatio));
        area.moveCenter(QRectF({}, size).center());
        svg.render(&painter, area);
    }
    painter.restore();
}

QImage Sprites::Render(const QString& name, QSizeF size, QSize pixels, bool stretch) {
    static QCache<QString, QImage> cache(kCacheBytes);
    const QString key =
        QString("%1x%2 %3 %4 ").arg(pixels.width()).arg(pixels.height()).arg(size.width()).arg(stretch) +
        name;
    if (const QImage* cached = cache.object(key)) return *cached;
    const QImage image = Draw(size, pixels, [&](QPainter& painter) { Paint(painter, name, size, stretch); });
    // The cache owns its own QImage and may delete it at once if it costs more than the whole
    // limit, so the local one is returned. An image of 100 x 100 costs 40000 bytes.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Sprites::Draw(QSizeF size, QSize pixels, const std::function<void(QPainter&)>& paint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    paint(painter);
    return image;
}
