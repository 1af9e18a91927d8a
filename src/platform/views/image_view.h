#pragma once

#include "platform/views/painted_view.h"

// Shows a sprite (see Sprites); an empty name shows nothing and "solid" is a plain rectangle.
class ImageView : public PaintedView {
    Q_OBJECT

public:
    // From the left, from the bottom, or clockwise from the top.
    enum Fill { Horizontal, Vertical, Radial };
    Q_ENUM(Fill)

    VIEW_PROPERTY(QString, sprite, Sprite, QString())
    // Multiplies the sprite's colours, so a white icon takes this colour.
    VIEW_PROPERTY(QColor, color, Color, Qt::white)
    VIEW_PROPERTY(float, fillAmount, FillAmount, 1)
    SCENE_VALUE(Fill, fillMethod, Horizontal)
    SCENE_VALUE(bool, stretch, false)

    ImageView();

protected:
    QImage Render(QSize pixels) override;
};
