#pragma once

#include "platform/behaviour.h"

// The 1080 x 1920 canvas on which every scene is laid out, scaled into a part of its parent: the window.
class Camera : public SceneObject {
    Q_OBJECT

public:
    static constexpr QSizeF kCanvasSize{1080, 1920};

    explicit Camera(QQuickItem* screen);

    // The game window's; none while there is no window.
    static Camera* Main();

    QSizeF ScreenSize() const { return parentItem()->size(); }
    // In fractions of the screen.
    QRectF Viewport() const { return viewport; }
    void SetViewport(const QRectF& fractions);

    QPointF ToWorld(QPointF windowPoint) const;
    QPointF ToWindow(QPointF worldPoint) const;

    // Device pixels for one unit of the canvas.
    double PixelScale() const;

signals:
    void screenSizeChanged();

private:
    QRectF viewport{0, 0, 1, 1};
};

// Keeps a camera's viewport at the design's aspect, centred between two bars.
class AdjustAspect : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(Camera, target)
    SCENE_VALUE(float, aspectWidth, Width)
    SCENE_VALUE(float, aspectHeight, Height)

public:
    static constexpr float Width = 9;
    static constexpr float Height = 16;

    using Behaviour::Behaviour;

    static QRectF ViewportFor(QSizeF screen, double width, double height);
    static void Adjust(Camera* camera, float width = Width, float height = Height);
    static void Adjust(SceneObject* object, float width = Width, float height = Height);

    void Reset();

protected:
    void OnEnable() override { Reset(); }
};

namespace BM {
using ::AdjustAspect;
}
