/*
 * Fits the canvas into its parent item and converts between window points and world points. When
 * the parent is resized, screenSizeChanged calls AdjustAspect::Reset, which works out a centred
 * viewport with ViewportFor and hands it to SetViewport, where the camera's position and scale are
 * set.
 */
#include "platform/camera.h"

#include <QQuickWindow>

#include "platform/log.h"

namespace {
QPointer<Camera> mainCamera;
}

Camera::Camera(QQuickItem* screen) : SceneObject(screen) {
    // The first camera made is the main one. The pointer clears itself when that camera is
    // destroyed, and the next one made takes its place.
    if (!mainCamera) mainCamera = this;
    setSize(kCanvasSize);
    // Items scale about their centre by default, which would move the corner that SetViewport
    // positions.
    setTransformOrigin(TopLeft);
    setClip(true);
    connect(screen, &QQuickItem::widthChanged, this, &Camera::screenSizeChanged);
    connect(screen, &QQuickItem::heightChanged, this, &Camera::screenSizeChanged);
}

Camera* Camera::Main() { return mainCamera; }

void Camera::SetViewport(const QRectF& fractions) {
    viewport = fractions;
    const QSizeF screen = ScreenSize();
    setPosition({viewport.x() * screen.width(), viewport.y() * screen.height()});
    // One scale, taken from the width, serves both directions, so the height fits only if the
    // viewport has the canvas's aspect. A viewport 607.5 wide gives 0.5625 and a height of 1080.
    setScale(viewport.width() * screen.width() / width());
}

QPointF Camera::ToWorld(QPointF windowPoint) const {
    const QPointF onCanvas = mapFromScene(windowPoint);
    // World points start at the canvas centre with y upwards: canvas point (540, 0) is world point
    // (0, 960).
    return {onCanvas.x() - width() / 2, height() / 2 - onCanvas.y()};
}

QPointF Camera::ToWindow(QPointF worldPoint) const {
    return mapToScene({width() / 2 + worldPoint.x(), height() / 2 - worldPoint.y()});
}

double Camera::PixelScale() const { return scale() * (window() ? window()->effectiveDevicePixelRatio() : 1); }

QRectF AdjustAspect::ViewportFor(QSizeF screen, double width, double height) {
    // Short side over long side, so that upright and lying shapes can be compared.
    const auto slimness = [](double a, double b) { return std::min(a, b) / std::max(a, b); };
    const QSizeF barsAtSides(screen.height() / height * width / screen.width(), 1);
    const QSizeF barsAboveAndBelow(1, screen.width() / width * height / screen.height());
    QSizeF size(1, 1);
    // A screen slimmer than the design gets its bars along its long direction: 9:16 on 1080 x 2400
    // fills 0.8 of the height. Otherwise the design's own orientation decides: on 1920 x 1080 it
    // fills about 0.316 of the width.
    if (slimness(width, height) > slimness(screen.width(), screen.height())) {
        size = screen.width() > screen.height() ? barsAtSides : barsAboveAndBelow;
    } else if (width != height) {
        size = width > height ? barsAboveAndBelow : barsAtSides;
    }
    return {QPointF((1 - size.width()) / 2, (1 - size.height()) / 2), size};
}

void AdjustAspect::Adjust(Camera* camera, float width, float height) {
    if (!camera) return Log::Info("cameraが設定されていません。");
    // An empty screen would mean dividing by zero in ViewportFor.
    if (!camera->ScreenSize().isEmpty())
        camera->SetViewport(ViewportFor(camera->ScreenSize(), width, height));
}

void AdjustAspect::Adjust(SceneObject* object, float width, float height) {
    auto* camera = qobject_cast<Camera*>(object);
    if (object && !camera) return Log::Info(object->objectName() + " carries no camera");
    Adjust(camera, width, height);
}

void AdjustAspect::Reset() {
    if (!target) target = qobject_cast<Camera*>(parentItem());
    // Reset runs at each enabling and each resize; without the unique connection every run would
    // add another call.
    if (target) connect(target, &Camera::screenSizeChanged, this, &AdjustAspect::Reset, Qt::UniqueConnection);
    Adjust(target.data(), aspectWidth, aspectHeight);
}

REGISTER_QML_TYPE(Camera)
REGISTER_QML_TYPE(AdjustAspect)
#include "moc_camera.cpp"
