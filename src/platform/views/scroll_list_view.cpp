/*
 * Scrolls the Flickable through its properties. Every move goes through ScrollTo, which keeps
 * contentY between 0 and Travel(), the height by which the content exceeds the viewport.
 */
#include "platform/views/scroll_list_view.h"

#include "platform/scenes.h"

double ScrollListView::Travel() const {
    content->ensurePolished();  // rows added in this frame are not laid out yet
    return std::max(viewport->property("contentHeight").toDouble() - viewport->height(), 0.0);
}

void ScrollListView::ScrollTo(double offset) {
    // A flick still under way would carry the content on from the new offset.
    QMetaObject::invokeMethod(viewport, "cancelFlick");
    viewport->setProperty("contentY", std::clamp(offset, 0.0, Travel()));
}

double ScrollListView::VerticalNormalizedPosition() const {
    const double travel = Travel();
    // With a travel of 600, a contentY of 150 gives 1 - 150 / 600 = 0.75. A list that fits counts
    // as at the top.
    return travel > 0 ? 1 - viewport->property("contentY").toDouble() / travel : 1;
}

void ScrollListView::SetVerticalNormalizedPosition(double position) { ScrollTo((1 - position) * Travel()); }

void ScrollListView::Reveal(QQuickItem* row) {
    if (!row) return;
    content->ensurePolished();
    const QRectF area = row->mapRectToItem(content->parentItem(), row->boundingRect());
    const double offset = viewport->property("contentY").toDouble();
    // The top edge has the last word, so a row taller than the viewport shows its beginning.
    ScrollTo(std::min(std::max(offset, area.bottom() - viewport->height()), area.top()));
}

void ScrollListView::Clear() {
    for (QQuickItem* child : content->childItems()) {
        auto* row = qobject_cast<SceneObject*>(child);
        if (row && row->origin) Scenes::Destroy(row);
    }
}

REGISTER_QML_TYPE(ScrollListView)
#include "moc_scroll_list_view.cpp"
