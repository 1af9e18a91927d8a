#pragma once

#include <vector>

#include "game/board/situation_graph_dialog.h"

// The bar and graph of boards that have no engine. The board's controller feeds it the built-in evaluator's
// values.
class SituationManager_Oldver : public SceneObject {
    Q_OBJECT
    SCENE_REF(SituationGraphDialog, situationGraphDialog)
    OPTIONAL_SCENE_REF(ImageView, situationBar)

public:
    static constexpr float situationPointMax = 6000;
    static constexpr int situationPointLogMax = 5000;

    // Logs the value of the position after `moves` moves. Nothing is logged without a bar.
    void SituationWrite(int moves, int valueForBlack, bool boardTurned);
    void SituationGraphWrite(int moves);
    void SituationGraphDialogOpen(int moves);

private:
    std::vector<int> situationPointLog = std::vector<int>(situationPointLogMax);
};
