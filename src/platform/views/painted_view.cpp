/*
 * Turns a QPainter drawing into a scene graph node: updatePaintNode chooses a size in pixels, has
 * Render make an image of it and hands that over as a texture. Changes of size, visibility or
 * camera scale only call update(), which leaves the drawing to the next frame.
 */
#include "platform/views/painted_view.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/camera.h"
#include "platform/views/sprites.h"

namespace {

// A view seldom stands on whole pixels, and filtering blurs a small picture unless it has some to spare.
QSize PixelsFor(QSizeF size) {
    constexpr double kSmallPicture = 160 * 160;
    const double scale = Camera::Main()->PixelScale();
    const QSizeF exact = size * scale;
    // At scale 0.5 a view of 100 x 100 covers 2500 pixels, fewer than 25600, so it is drawn at 100
    // x 100 instead of 50 x 50.
    return (scale < 1 && exact.width() * exact.height() < kSmallPicture ? exact * 2 : exact).toSize();
}

}  // namespace

PaintedView::PaintedView() {
    setFlag(ItemHasContents);
    if (Camera::Main()) connect(Camera::Main(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

QImage PaintedView::Render(QSize pixels) {
    return Sprites::Draw(size(), pixels, [this](QPainter& painter) { Paint(painter); });
}

QSGNode* PaintedView::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    const QSize pixels = PixelsFor(size());
    const QImage image = isVisible() && !pixels.isEmpty() ? Render(pixels) : QImage();
    if (image.isNull()) return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    // Every update makes a new texture, which must go when its node is deleted.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}

void PaintedView::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    // A hidden view yields no node, so it has to be painted anew once it is shown.
    if (change == ItemVisibleHasChanged) update();
}

void PaintedView::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

#include "moc_painted_view.cpp"
