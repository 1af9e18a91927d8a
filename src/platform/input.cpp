#include "platform/input.h"

#include <QQuickWindow>
#include <stdexcept>

#include "platform/camera.h"
#include "platform/frame_loop.h"

namespace {

Input* instance = nullptr;

void CollectItemsAt(QQuickItem* item, QPointF windowPoint, QList<QQuickItem*>& found) {
    if (!item->isVisible() || !item->isEnabled()) return;
    const bool inside = item->contains(item->mapFromScene(windowPoint));
    if (item->clip() && !inside) return;
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) CollectItemsAt(child, windowPoint, found);
    if (inside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText")) {
        found.append(item);
    }
}

}  // namespace

Input::Input(QQuickWindow* window) {
    instance = this;
    window->installEventFilter(this);
    connect(&FrameLoop::Instance(), &FrameLoop::frameStarting, this,
            [this] { thisFrame = std::exchange(coming, {}); });
}

Input::~Input() { instance = nullptr; }

Input& Input::Instance() {
    if (!instance) throw std::logic_error("the game has no window");
    return *instance;
}

QList<QQuickItem*> Input::ItemsAt(QPointF worldPoint) {
    QList<QQuickItem*> found;
    CollectItemsAt(Camera::Main(), Camera::Main()->ToWindow(worldPoint), found);
    return found;
}

bool Input::InSight(const QQuickItem* item) {
    if (!item || !item->isVisible() || !Camera::Main()) return false;
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    const QQuickItem* top = ItemsAt(Camera::Main()->ToWorld(centre)).value(0);
    return top && (top == item || item->isAncestorOf(top));
}

Routine::Wait SecondsInSight(QPointer<const QQuickItem> item, double seconds) {
    return [item, left = seconds](const Tick& tick) mutable {
        if (!item) return true;
        return tick.phase == Tick::Phase::Frame && Input::InSight(item) && (left -= tick.seconds) <= 0;
    };
}

bool Input::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isBack = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back;
        coming.backKey |= isBack && !key->isAutoRepeat();
        return isBack;
    }
    if (!event->isPointerEvent() || event->type() == QEvent::Wheel) return false;
    const auto* pointer = static_cast<QPointerEvent*>(event);
    if (pointer->points().isEmpty()) return false;
    position = Camera::Main()->ToWorld(pointer->points().first().scenePosition());
    const bool heldNow = event->isSinglePointEvent()
                             ? static_cast<QSinglePointEvent*>(event)->buttons().testFlag(Qt::LeftButton)
                             : event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate;
    if (std::exchange(held, heldNow) != heldNow) (held ? coming.pointerDown : coming.pointerUp) = true;
    return false;
}

#include "moc_input.cpp"
