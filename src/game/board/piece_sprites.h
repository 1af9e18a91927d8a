#pragma once

#include <QString>

#include "platform/views/image_view.h"
#include "rules/koma.h"

// The sprite of a piece code with Japanese labels, and with letters; empty for what is no piece.
QString komaSprite(KOMAINF koma);
QString enkomaSprite(KOMAINF koma);
// Whichever of the two the player has chosen.
QString PieceSprite(KOMAINF koma);

// A fixed picture of one piece, which follows the chosen labels.
class PieceChange : public ImageView {
    Q_OBJECT
    VIEW_PROPERTY(int, koma, Koma, FU)

public:
    PieceChange();

private:
    void ShowKoma() { SetSprite(PieceSprite(KOMAINF(Koma()))); }
};
