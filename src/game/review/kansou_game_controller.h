#pragma once

#include "game/board/situation_graph_dialog.h"
#include "game/review/review_controller.h"
#include "platform/run_long.h"

// The scene KansouGame: the review of the game just played, with the evaluations that were collected during
// it.
class KansouGameController : public ReviewController {
    Q_OBJECT
    SCENE_REF(SituationGraphDialog, situationGraphDialog)
    // The evaluation of the replayed move as a number, for the developer panel.
    VIEW_PROPERTY(int, replayedSituation, ReplayedSituation, 0)

public:
    // Longer games are not offered for review.
    static constexpr int kansouMaxTurn = 500;

    static inline std::optional<KifuData> kifuData;
    // By move count, with the viewer's sign.
    static inline std::vector<int> gameSituationLog;
    // The move at which the review opens.
    static inline int kifuStartTurn = 0;
    static inline const RunLong fresh{kifuData, gameSituationLog, kifuStartTurn};

    // Changes to the review of a game, given the situationLog of its screen.
    static void Open(const KifuData& game, std::vector<int> situationLog);

    Q_INVOKABLE void GraphButton();
    // These reopen the review, at the move where play was resumed and at the start.
    Q_INVOKABLE void ReturnKifuPlayMode() { Reopen(kifuPlayTurn()); }
    Q_INVOKABLE void Retry() { Reopen(0); }
    Q_INVOKABLE void NormalTikyokuSetup();
    // For developers: ends resumed play with a win or a loss of the user's side.
    Q_INVOKABLE void DebugGameEnd(bool win);

protected:
    void StartStep() override;
    void OnReplayed() override;
    // The replay shows the evaluations collected during the game.
    bool HasSituations() const override { return !PlayMode() || ReviewController::HasSituations(); }
    bool BackKeyOpensSettings() const override;

private:
    static void Reopen(int startTurn);
    void SituationGraphPrint();
};
