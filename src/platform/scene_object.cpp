/*
 * Places an item by its transform origin, in coordinates whose y grows upward from the centre of
 * its parent or of the main camera. The setters turn such a point back into the top-left position
 * that Qt counts downward from the parent's corner. An uneven scale is split between the item's
 * own scale and a Stretch, made when first needed.
 */
#include "platform/scene_object.h"

#include <QMatrix4x4>
#include <QtMath>

#include "platform/camera.h"

namespace {

QPointF Flipped(QPointF point) { return {point.x(), -point.y()}; }

QPointF CentreOf(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

}  // namespace

// The vertical part of an uneven scale; QQuickItem itself scales only evenly.
class SceneObject::Stretch : public QQuickTransform {
public:
    explicit Stretch(QQuickItem* item) : QQuickTransform(item), item(item) { appendToItem(item); }

    float Factor() const { return factor; }
    void SetFactor(float value) {
        factor = value;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // Scaling about the pivot keeps its height in place: with pivot 10 and factor 2, y 15
        // becomes 20.
        const auto pivot = static_cast<float>(item->transformOriginPoint().y());
        matrix->translate(0, pivot);
        matrix->scale(1, factor);
        matrix->translate(0, -pivot);
    }

private:
    QQuickItem* item;
    float factor = 1;
};

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    setVisible(value);
    emit activeChanged();
}

QPointF SceneObject::LocalPosition() const {
    // In a parent of 100 by 100, an item at (10, 10) with its origin at (20, 20) reads as (-20,
    // 20).
    return Flipped(position() + transformOriginPoint() - CentreOf(parentItem()));
}

void SceneObject::SetLocalPosition(QPointF position) {
    setPosition(Flipped(position) + CentreOf(parentItem()) - transformOriginPoint());
}

QPointF SceneObject::WorldPosition() const {
    return Flipped(mapToItem(Camera::Main(), transformOriginPoint()) - CentreOf(Camera::Main()));
}

void SceneObject::SetWorldPosition(QPointF position) {
    const QPointF onCanvas = Flipped(position) + CentreOf(Camera::Main());
    const QPointF inParent = parentItem() ? parentItem()->mapFromItem(Camera::Main(), onCanvas) : onCanvas;
    setPosition(inParent - transformOriginPoint());
}

QVector2D SceneObject::LocalScale() const {
    const auto even = static_cast<float>(scale());
    return {even, stretch ? even * stretch->Factor() : even};
}

void SceneObject::SetLocalScale(QVector2D factors) {
    setScale(factors.x());
    // Factors (2, 3) give an even scale of 2 and a stretch of 1.5. A zero x cannot be divided by,
    // and flattens the item whatever y is.
    const float uneven = factors.x() == 0 ? 1 : factors.y() / factors.x();
    if (!stretch && uneven != 1) stretch = new Stretch(this);
    if (stretch) stretch->SetFactor(uneven);
}

void SceneObject::SetWorldRotation(double degrees) {
    const QQuickItem* parent = parentItem();
    const QLineF parentAxis =
        parent ? QLineF(parent->mapToScene({0, 0}), parent->mapToScene({1, 0})) : QLineF();
    // The parent's axis is measured in the scene, so the turns of all ancestors count: 90 degrees
    // under a parent turned by 30 leaves 60.
    SetLocalRotation(degrees - parentAxis.angle());
}

void SceneObject::SetParent(QQuickItem* parent) {
    // Read before the parent changes, since it counts from the old parent's centre. The local
    // position is kept, so the object may move on screen.
    const QPointF pivot = LocalPosition();
    setParentItem(parent);
    setParent(parent);
    SetLocalPosition(pivot);
}

void SceneObject::SetSiblingIndex(int index) {
    QList<QQuickItem*> others = parentItem() ? parentItem()->childItems() : QList<QQuickItem*>();
    others.removeOne(this);
    if (others.isEmpty()) return;
    // The index counts among the others: with two of them, 0 or less goes first, 1 between, 2 or
    // more last.
    index < others.size() ? stackBefore(others[std::max(index, 0)]) : stackAfter(others.last());
}

void SceneObject::wheelEvent(QWheelEvent* event) {
    // A button lets the list around it scroll; a mere cover does not.
    event->setAccepted(BlocksTaps() && !inherits("ButtonView"));
}

float TransformExtensions::GetForwardDiffPoint(QVector2D forward) { return forward == kUp ? 90 : 0; }

void TransformExtensions::LookAt2D(SceneObject* self, QPointF worldTarget, QVector2D forward) {
    const QPointF way = worldTarget - self->WorldPosition();
    // A target straight above lies at 90 degrees; with kUp as forward, 90 is taken off and the
    // object stays upright.
    self->SetWorldRotation(qRadiansToDegrees(std::atan2(way.y(), way.x())) - GetForwardDiffPoint(forward));
}

void TransformExtensions::LookAt2D(SceneObject* self, const SceneObject* target, QVector2D forward) {
    LookAt2D(self, target->WorldPosition(), forward);
}

REGISTER_QML_TYPE(SceneObject)
#include "moc_scene_object.cpp"
