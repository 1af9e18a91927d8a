#pragma once

#include "platform/scene_object.h"

// Rows that scroll; ScrollList.qml gives it its look.
class ScrollListView : public SceneObject {
    Q_OBJECT
    // The parent of the rows, which lays them out.
    SCENE_REF(QQuickItem, content)
    // The Flickable around the content.
    SCENE_REF(QQuickItem, viewport)

public:
    // 1 at the top, 0 at the bottom.
    double VerticalNormalizedPosition() const;
    Q_INVOKABLE void SetVerticalNormalizedPosition(double position);
    // Scrolls no further than needed to show all of `row`.
    Q_INVOKABLE void Reveal(QQuickItem* row);

    // Destroys the rows that were copied from templates.
    void Clear();

private:
    double Travel() const;
    void ScrollTo(double offset);
};
