#pragma once

#include "ai/mate/checkmate_explorer.h"
#include "app/shell/shogi_singleton.h"
#include "persistence/storage/save_data.h"
#include "tests/support/board_player.h"
#include "tsume/catalogue/catalogue_file.h"
#include "tsume/catalogue/stage_manager.h"
#include "tsume/play/tumeshogi_game_controller.h"

// A player of mate problems.
class ProblemPlayer : public BoardPlayer {
public:
    using BoardPlayer::BoardPlayer;

    TumeshogiGameController& Problem() { return Board<TumeshogiGameController>(); }

    // Waits for a problem that has not been played yet.
    void WaitForProblem() {
        WaitUntil([this] { return Scene() == ProblemContext::kScene && !Problem().gameEnd; });
        WaitForScene(ProblemContext::kScene);
    }

    void Solve() {
        for (WaitForTurn(); !Problem().gameEnd; WaitForTurn()) {
            GameProgram position = Problem().gameProgram;
            CheckmateExplorer solver;
            ASSERT_GT(solver.ComputeCheckmate(position.gameSengo, position.kyokumen, Problem().AnswerDepth()),
                      0);
            Play(solver.GetAttackTe());
        }
    }

    // A check that does not mate at once; none when every check does.
    std::optional<Te> WrongCheck() {
        GameProgram position = Problem().gameProgram;
        for (Te te : position.kyokumen.MakeOute(position.gameSengo)) {
            const ScopedMove made(position.kyokumen, position.gameSengo, te);
            if (position.kyokumen.HasLegalMove(1 - position.gameSengo)) return te;
        }
        return std::nullopt;
    }

    void TapThroughSpeech(int texts) {
        while (texts-- > 0) Tap("speech");
    }
};

// The stage selection with all stages before `stage` cleared.
inline Player::Options StagesUpTo(SaveData::Difficulty difficulty, int stage,
                                  const QString& locale = "ja_JP") {
    return {.locale = locale, .scene = "StageSelect", .prepare = [=] {
                SaveData::NowDifficulty = difficulty;
                SaveData::StageClear.Set(stage - 1);
            }};
}
