#pragma once

#include "game/board/game_controller_base.h"

// The help's small board: one piece alone in the centre, with the squares that it can reach.
class HelpGameController : public GameControllerBase {
    Q_OBJECT

public:
    void SelectKoma(KOMAINF komaInf);

protected:
    void StartStep() override {}
};
