#pragma once

#include <QQuickItem>
#include <QVector2D>

#include "platform/qml_types.h"

// Something in a scene that a controller can show, hide and move.
//
// Controllers think with y up and angles anticlockwise. A local position is that of the object's pivot (its
// transformOrigin, the centre by default) from the centre of its parent; a world position is measured from
// the centre of the canvas. An object that code moves has no anchors.
class SceneObject : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged FINAL)
    // Takes the taps that land on it, so that they reach nothing behind.
    Q_PROPERTY(bool blocksTaps READ BlocksTaps WRITE SetBlocksTaps FINAL)

public:
    explicit SceneObject(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // Its own flag, whatever its parents show; isVisible() tells whether it is on screen.
    bool IsActive() const { return active; }
    Q_INVOKABLE void SetActive(bool value);

    bool BlocksTaps() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetBlocksTaps(bool blocks) { setAcceptedMouseButtons(blocks ? Qt::LeftButton : Qt::NoButton); }

    QPointF LocalPosition() const;
    void SetLocalPosition(QPointF position);
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);

    QVector2D LocalScale() const;
    void SetLocalScale(QVector2D factors);
    void SetLocalScale(float factor) { SetLocalScale({factor, factor}); }

    double LocalRotation() const { return -rotation(); }
    void SetLocalRotation(double degrees) { setRotation(-degrees); }
    void SetWorldRotation(double degrees);

    // Keeps the local position; the new parent owns the object.
    void SetParent(QQuickItem* parent);
    // Later siblings are drawn in front, and laid out later by a Row, Column or Grid.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // The template that this object is a copy of; none for an object that its scene declares.
    QPointer<QQmlComponent> origin;

signals:
    void activeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    class Stretch;

    bool active = true;
    Stretch* stretch = nullptr;
};

namespace TransformExtensions {

inline constexpr QVector2D kRight{1, 0};
inline constexpr QVector2D kUp{0, 1};

float GetForwardDiffPoint(QVector2D forward);

// Turns `self` so that its axis `forward` points at the target.
void LookAt2D(SceneObject* self, QPointF worldTarget, QVector2D forward);
void LookAt2D(SceneObject* self, const SceneObject* target, QVector2D forward);

}  // namespace TransformExtensions
