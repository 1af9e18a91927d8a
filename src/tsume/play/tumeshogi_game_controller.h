#pragma once

#include "game/loop/game_move_controller.h"
#include "services/shop/diamond_exchange_manager.h"
#include "tsume/play/tutorial_mode.h"
#include "tsume/runs/problem_context.h"

// Plays and judges one mate problem: the person attacks with checks alone and must have mated when the
// problem's plies are used up. All else is the business of the ProblemMode in force.
class TumeshogiGameController : public GameMoveController, public ProblemContext {
    Q_OBJECT
    SCENE_REF(ProblemMode, stageMode)
    SCENE_REF(ProblemMode, randomMode)
    SCENE_REF(ProblemMode, dailyMode)
    SCENE_REF(TutorialMode, tutorialMode)
    SCENE_REF(DiamondExchangeManager, answerExchangeDialog)
    VIEW_PROPERTY(ProblemMode*, mode, Mode, nullptr)
    // The length of the mate, and the ply about to be played.
    VIEW_PROPERTY(QString, teNumText, TeNumText, QString())
    VIEW_PROPERTY(QString, tsumeTurnText, TsumeTurnText, QString())
    // CanShowAnswer, for the buttons.
    VIEW_PROPERTY(bool, answerable, Answerable, false)

public:
    // The seconds that the person has spent thinking.
    float game_time = 0;

    std::optional<MateProblem> CurrentProblem() const override;
    int nowTumeTurn() const { return gameTurn() - tumeshogiData.startTurn + 1; }
    bool OuteCheck(Te te);
    // The solver searches for the side to move, so an answer exists only on the person's turn.
    bool CanShowAnswer() const { return AnswerDepth() > 0 && IsPersonToMove() && !IsBoardBusy(); }
    // Ends the problem without a result.
    void Halt();

    Q_INVOKABLE void AnswerShowButton();
    Q_INVOKABLE void AnswerShowDailyButton();
    Q_INVOKABLE void CloseCheckMateStringDialog();
    Q_INVOKABLE void Reset() { Mode()->Retry(); }
    Q_INVOKABLE void StageSelect() { Mode()->Leave(); }
    // An undo, counted against the day's video undos. Only developers are offered it.
    Q_INVOKABLE void GetItem();

    // For developers: these move through the source game and through the table.
    Q_INVOKABLE void DebugNextTurn() { DebugSkip(1); }
    Q_INVOKABLE void DebugBackTurn() { DebugSkip(-1); }
    Q_INVOKABLE void DebugNextStageButton() { DebugOpenStage(StageNumber + 1); }
    Q_INVOKABLE void DebugBackStageButton() { DebugOpenStage(StageNumber - 1); }

    void Move(Te te) override;
    using GameMoveController::BoardRewrite;
    void BoardRewrite() override;
    std::vector<Te> GetCheckmateText(int depthMax) override;
    void TeBufUpdate() override;
    void NextTurnStart() override;
    int GameEnd(int loser, bool resignation, bool sennchite) override;
    void VideoShow() override {}

protected:
    void StartStep() override;
    void PlayerTypeInitialize() override;
    void MoveFinish(const Te& te) override;
    void FrameStep(float frameTime) override;
    void SelectEffect(const MoveFilter& accepts) override;
    void TutotialJudge(int plus, bool reverse) override;
    int FixedMoves() const override { return tumeshogiData.startTurn; }
    // The tutorial imposes its own settings.
    bool BackKeyOpensSettings() const override {
        return GameMoveController::BackKeyOpensSettings() && !IsTutorial();
    }

private:
    bool IsTutorial() const { return Mode() == tutorialMode; }
    std::optional<DiamondUseDetails> DeliverAnswer();
    void TurnTextUpdate();
    void DebugSkip(int plies);
    void DebugOpenStage(int stageNum);
};
