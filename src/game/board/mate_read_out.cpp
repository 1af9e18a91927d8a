// GameControllerBase: reading out a mate, and the answer of a mate problem.

#include "ai/mate/pns_solver.h"
#include "game/board/game_controller_base.h"
#include "game/board/mate_line.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"

namespace {
// Long enough for the cover to be drawn before the search holds up the frame.
constexpr double kAnswerDelay = 0.2;
}  // namespace

std::vector<Te> GameControllerBase::GetCheckmateText(int depthMax) {
    // The solver is made on the first call and kept for later ones.
    if (!checkmateExplorer) checkmateExplorer = std::make_unique<PNSSolver>();
    const MateLine line =
        GetCheckmate(*checkmateExplorer, gameProgram.kyokumen, gameProgram.gameSengo, depthMax);
    if (checkmateText) {
        checkmateText->SetText(line.texts.isEmpty() ? tuminasiString.Now() : line.texts.join("  ") + "  ");
    }
    SetActiveIfPresent(checkmateDialog, true);
    // Takes away the cover that AnswerShow put up, also when no mate was found.
    SetActiveIfPresent(answerThinkFilter, false);
    return line.moves;
}

int GameControllerBase::AnswerDepth() const {
    // Without a problem endTurn counts as 0, so the result is never positive and no answer is
    // shown. With endTurn 5 and two moves made, 3 plies are left.
    return CurrentProblem().value_or(MateProblem()).endTurn - gameTurn();
}

bool GameControllerBase::LogAnswerDepth() const {
    Log::Info("!!!!!!!! 答えの検索範囲 " + QString::number(AnswerDepth()));
    return AnswerDepth() > 0;
}

void GameControllerBase::AnswerShowStart() {
    if (!LogAnswerDepth()) return;
    // Called for the two icons alone; whether the answer was shown before does not stop it from
    // being shown again.
    AnswerdJudge();
    Run(AnswerShow(AnswerDepth()));
}

void GameControllerBase::AnswerShowStartDailyTsumeCustom() {
    if (LogAnswerDepth()) Run(AnswerShow(AnswerDepth()));
}

Routine GameControllerBase::AnswerShow(int restTeTume) {
    SetActiveIfPresent(answerThinkFilter, true);
    co_await Seconds(kAnswerDelay);
    GetCheckmateText(restTeTume);
}

bool GameControllerBase::AnswerdJudge() {
    const auto problem = CurrentProblem();
    // A screen without a problem counts as not answered, as does a stored value other than 1.
    const bool answered = problem && SaveData::AnswerStageLoad(problem->stage) == 1;
    SetActiveIfPresent(answeredIcon, answered);
    SetActiveIfPresent(noAnsweredIcon, !answered);
    return answered;
}
