#pragma once

#include <QString>

class QPainter;
class QSizeF;

// A five-sided boxwood piece. As a sprite it is "piece/" and its label, then any of "/white" (turned towards
// the player), "/promoted" (red ink) and "/medium" or "/small": "piece/と/white/promoted/small".
struct PieceLook {
    QString label;
    bool white = false;
    bool promoted = false;
    double size = 1;
};

// Its thickness and shadow fall downwards for both sides.
void PaintPiece(QPainter& painter, QSizeF area, const PieceLook& look);
