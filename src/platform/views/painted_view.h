#pragma once

#include <QImage>

#include "platform/scene_object.h"

class QPainter;

// A view that draws itself with a QPainter, sharp at any window size. Call update() after a change.
class PaintedView : public SceneObject {
    Q_OBJECT

public:
    PaintedView();

protected:
    // Draws into (0, 0, width(), height()).
    virtual void Paint(QPainter& /*painter*/) {}
    // What Paint draws, unless a view has a quicker way to its image; a null image shows nothing.
    virtual QImage Render(QSize pixels);

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
};
