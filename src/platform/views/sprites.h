#pragma once

#include <QImage>
#include <functional>

class QPainter;

// Pictures by name, drawn for the very size at which they are shown. "icons/back" is
// assets/pictures/icons/back.svg, unless a painter is registered for the first part of the name.
namespace Sprites {

// Draws into (0, 0, size), in the units of the canvas; `variant` is the name after its first "/".
using Painter = std::function<void(QPainter& painter, QSizeF size, const QString& variant)>;

// Returns true, so that a static variable's initialiser can call it.
bool AddPainter(const QString& family, Painter painter);

bool Exists(const QString& name);

// An SVG keeps its proportions, centred in `size`, unless it is to `stretch`. A missing sprite is logged.
void Paint(QPainter& painter, const QString& name, QSizeF size, bool stretch = false);

// The same as an image of `pixels`, from a cache.
QImage Render(const QString& name, QSizeF size, QSize pixels, bool stretch = false);

// An image of `pixels` on which `paint` has drawn in the units of `size`.
QImage Draw(QSizeF size, QSize pixels, const std::function<void(QPainter&)>& paint);

}  // namespace Sprites
