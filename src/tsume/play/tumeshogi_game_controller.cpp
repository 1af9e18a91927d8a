/*
 * Sets up a mate problem, keeps the thinking time and decides the result. StartStep chooses the
 * mode, replays the source game to the problem's first ply and starts the turn. From then on
 * TeBufUpdate holds the person to checking moves, MoveFinish judges the position once the plies
 * are used up, and GameEnd passes the verdict to the mode's Finish. The gameEnd flag stops both
 * the frame clock and further turns.
 */
#include "tsume/play/tumeshogi_game_controller.h"

#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {
constexpr float kDebugFade = 0.05f;
}

std::optional<GameControllerBase::MateProblem> TumeshogiGameController::CurrentProblem() const {
    // A problem that starts at ply 80 with 5 plies ends at ply 85.
    return MateProblem{.endTurn = tumeshogiData.startTurn + tumeshogiData.te_num, .stage = StageNumber};
}

void TumeshogiGameController::StartStep() {
    TumeshogiMode = true;
    // The tests are ordered: the tutorial wins over the random run, that over the daily run, and a
    // numbered stage is what remains.
    SetMode(Tutorial        ? tutorialMode.data()
            : RandomModeFlg ? randomMode
            : DailyModeFlg  ? dailyMode
                            : stageMode);
    Mode()->game = this;
    promoteRestriction = [this](const Te& te) { return OuteCheck(te); };
    answerExchangeDialog->deliver = [this] { return DeliverAnswer(); };
    answerExchangeDialog->begin = [this] {
        // Remembered so that AnswerShowButton shows the answer directly from now on, and so that
        // StageMode can report its use.
        answerUseFlg = true;
        AnswerShowStart();
    };
    GameMoveController::StartStep();
    // Without a source game there is no position to set up, so this has to come before kifuData is
    // used.
    if (!kifuData) {
        Halt();
        return Title();
    }

    // Replayed before the solver and the board are prepared, so both start from the problem's own
    // position.
    SkipQuietly(kifuData->kifu, tumeshogiData.startTurn);
    AI_SetUp();
    BoardRewrite();
    SetTeNumText(QString::number(tumeshogiData.te_num) + tedumeString.Now());
    Mode()->SetActive(true);
    Mode()->Begin();
    // The permitted moves must be ready before the turn starts.
    TeBufUpdate();
    NextTurnStart();
}

void TumeshogiGameController::PlayerTypeInitialize() {
    playerTypes.fill(PlayerType::CheckmateCpu);
    // The comparison serves as the index: an odd start ply, such as 81, makes seat 1 the person,
    // and an even one makes it seat 0.
    playerTypes[tumeshogiData.startTurn % 2 != 0] = PlayerType::Player;
}

void TumeshogiGameController::FrameStep(float frameTime) {
    // Refreshed ahead of the early return, so the buttons also go off during the computer's turn
    // and after the end.
    SetAnswerable(CanShowAnswer());
    if (gameEnd || !IsPersonToMove() || animating) return;
    // Counts unscaled time, whatever frame time the mode is given.
    game_time += Clock::UnscaledDeltaTime();
    Mode()->Think(frameTime);
}

bool TumeshogiGameController::OuteCheck(Te te) {
    // Held until the return, so the test below sees the position with the move made.
    const ScopedMove made(gameProgram.kyokumen, gameProgram.gameSengo, te);
    return gameProgram.kyokumen.InCheck(1 - gameProgram.gameSengo);
}

void TumeshogiGameController::TeBufUpdate() {
    // Outside the tutorial the person's list holds checking moves alone. The defender gets the
    // full list from the base class, and so does the tutorial, which then narrows it to a single
    // move.
    if (IsPersonToMove() && !IsTutorial()) {
        lastTeBuf = gameProgram.kyokumen.MakeOute(gameProgram.gameSengo);
        return;
    }
    GameMoveController::TeBufUpdate();
    if (IsPersonToMove()) tutorialMode->AllowOnlyTheAnswer();
}

void TumeshogiGameController::Move(Te te) {
    if (IsTutorial()) tutorialMode->ClearGuidance();
    HintMarkReset();
    GameMoveController::Move(te);
}

void TumeshogiGameController::MoveFinish(const Te& te) {
    // While plies remain, play goes on as in an ordinary game.
    if (gameEnd || AnswerDepth() > 0) return GameMoveController::MoveFinish(te);
    // The last ply has been played. Switching sides makes TeBufUpdate list the defender's replies,
    // and an empty list means mate.
    SwitchSide();
    TeBufUpdate();
    const bool mated = lastTeBuf.empty();
    Log::Info(mated ? "詰将棋に成功" : "詰将棋に失敗");
    DropSelection();
    board->HighlightMove(te);
    // After the switch gameSengo is the defender. If the person is side 0, a mate makes side 1 the
    // loser, and any other position makes it side 0.
    GameEnd(mated ? gameProgram.gameSengo : 1 - gameProgram.gameSengo, false, false);
}

void TumeshogiGameController::NextTurnStart() {
    if (gameEnd) return;
    // The turn itself is handed over as a callback, so it starts only when the tutorial's text has
    // been read.
    if (IsTutorial()) return tutorialMode->HoldTurn([this] { GameMoveController::NextTurnStart(); });
    GameMoveController::NextTurnStart();
    HintMarkReset();
    // An open read-out follows the play.
    if (!checkmateDialog->IsActive() || !CanShowAnswer()) return;
    DailyModeFlg ? AnswerShowStartDailyTsumeCustom() : AnswerShowStart();
}

int TumeshogiGameController::GameEnd(int loser, bool resignation, bool sennchite) {
    const int outcome = GameMoveController::GameEnd(loser, resignation, sennchite);
    // A second end must not reach Finish, which would count or report the attempt twice.
    if (outcome == GameResult::AlreadyOver) return outcome;
    const bool solved = outcome == GameResult::Won;
    CloseCheckMateStringDialog();
    SetAnswerable(CanShowAnswer());
    result->SetResultSprite("brush/" + Localization::GetText(solved ? "tsume.solved" : "tsume.failed"));
    result->SetEndText(Localization::GetText(solved ? "tsume.solvedText" : "tsume.failedText"));
    // Called after the standard sprite and text are set, because a mode may replace the text or
    // hide the result altogether. The layout calls follow it for the same reason.
    Mode()->Finish(solved);
    result->UnderButtonReposi();
    result->Guard();
    return outcome;
}

void TumeshogiGameController::Halt() {
    // Set directly instead of through GameEnd, so the mode's Finish is not called and no result
    // appears.
    gameEnd = true;
    promateDialog->SetActive(false);
    if (settingDialog->IsOpen()) settingDialog->Close();
    DropSelection();
}

void TumeshogiGameController::BoardRewrite() {
    GameMoveController::BoardRewrite();
    TurnTextUpdate();
    if (IsTutorial()) tutorialMode->TutorialWrite();
}

void TumeshogiGameController::TurnTextUpdate() {
    // After the final move the ply about to be played would be one too many: with 5 plies all
    // played it is 6, and 5 is shown.
    const QString ply = QString::number(std::min(nowTumeTurn(), tumeshogiData.te_num));
    // Chinese puts words on both sides of the number, the other languages only after it.
    SetTsumeTurnText(Language::NowLanguage == Language::Chinese ? temeString.Now() + ply + temeString2_ch
                                                                : ply + temeString.Now());
}

void TumeshogiGameController::SelectEffect(const MoveFilter& accepts) {
    GameMoveController::SelectEffect(accepts);
    if (IsTutorial()) tutorialMode->TutorialWrite();
}

void TumeshogiGameController::TutotialJudge(int plus, bool reverse) {
    if (IsTutorial()) tutorialMode->tutorialTextDialog->StepMarker(plus, reverse);
}

void TumeshogiGameController::AnswerShowButton() {
    if (!CanShowAnswer()) return;
    // Shown without the exchange once the answer has been used in this attempt or AnswerdJudge
    // says yes; otherwise the dialog opens.
    answerUseFlg || AnswerdJudge() ? AnswerShowStart() : answerExchangeDialog->Open();
}

void TumeshogiGameController::AnswerShowDailyButton() {
    if (CanShowAnswer()) AnswerShowStartDailyTsumeCustom();
}

std::optional<DiamondUseDetails> TumeshogiGameController::DeliverAnswer() {
    // Tested again because the board may have changed since the dialog was opened. Returning
    // nothing means that no answer is recorded.
    if (!CanShowAnswer()) return std::nullopt;
    if (const auto problem = CurrentProblem()) SaveData::AnswerStageRecord(problem->stage, 1);
    return DiamondUseDetails{.tsumeDifficult = SaveData::NowDifficulty, .tsumeNumber = StageNumber};
}

std::vector<Te> TumeshogiGameController::GetCheckmateText(int depthMax) {
    const std::vector<Te> line = GameMoveController::GetCheckmateText(depthMax);
    HintMarkReset();
    // Marks the first move of the line just found; an empty line leaves the board without a mark.
    if (!line.empty()) HintMarkSet(line.front());
    return line;
}

void TumeshogiGameController::CloseCheckMateStringDialog() {
    checkmateDialog->SetActive(false);
    HintMarkReset();
}

void TumeshogiGameController::GetItem() {
    // Leaves before the count is touched, so an undo that is not possible costs nothing.
    if (!CanMatta()) return;
    Matta();
    const auto& undosLeft = ServerSave::ServerVideoMattaOneDay;
    // Cannot fall below zero: 3 becomes 2, and 0 stays 0.
    undosLeft.Set(std::max(undosLeft.Get(), 1) - 1);
}

void TumeshogiGameController::DebugSkip(int plies) {
    if (!kifuData || IsBoardBusy() || IsComputerThinking()) return;
    // The person may have left the source game, whose next move then no longer fits.
    const bool goesOn = plies > 0 && gameTurn() < std::ssize(kifuData->kifu);
    // Only a step forward within the source game is tested, since a step back plays no new move.
    if (goesOn && !gameProgram.kyokumen.FindLegalMove(gameProgram.gameSengo, kifuData->kifu[log.size()]))
        return;
    SkipQuietly(kifuData->kifu, gameTurn() + plies);
    TeBufUpdate();
    DropSelection();
}

void TumeshogiGameController::DebugOpenStage(int stageNum) {
    // The scene is reloaded only when the stage could be loaded, so stepping past the table stays
    // where it is.
    if (LoadStage(stageNum)) SceneChanger::SceneChangeStart(kScene, kDebugFade);
}

REGISTER_QML_TYPE(TumeshogiGameController)
#include "moc_tumeshogi_game_controller.cpp"
