#pragma once

#include <QString>

#include "rules/koma.h"

// The arrows that show a beginner how a piece moves. A picture is three squares wide and five high, with the
// piece in its middle, facing up.
namespace MoveArrow {

enum class MoveArrowType { FU, KAKU, HI, KYOU, KEI, GIN, KIN, OU, UMA, RYUU, NONE };

MoveArrowType TypeOf(KOMAINF koma);

// The sprite in the colour of the viewer's `own` pieces or of the opponent's; empty for what is no piece.
QString GetEffect(KOMAINF komaInf, bool own);

}  // namespace MoveArrow
