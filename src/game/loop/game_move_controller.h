#pragma once

#include "game/board/cpu_vs_cpu.h"
#include "game/board/game_controller_base.h"
#include "game/loop/computer_turn.h"
#include "game/loop/game_result.h"
#include "game/loop/hint_button_view.h"
#include "game/loop/kifu_save_view.h"
#include "game/loop/play_statistics.h"
#include "game/loop/promotion_view.h"
#include "game/loop/result_dialog.h"
#include "game/loop/undo_button_view.h"
#include "kifu/store/kifu_local_user_data.h"
#include "platform/date_time.h"

class KestrelAI;

// The game loop that every playing screen shares. A screen's StartStep runs this one and then AI_SetUp,
// SituationGaugeActiveSet, TeBufUpdate and, when a person opens, NextTurnStart; its start effect calls
// AI_Start. Every move goes through Move and MoveFinish, and every game ends in GameEnd.
//
// Each group below is implemented in the file that it names.
class GameMoveController : public GameControllerBase, public CpuVsCpu {
    Q_OBJECT
    SCENE_REF(PromotionView, promateDialog)
    SCENE_REF(ResultDialog, result)
    OPTIONAL_SCENE_REF(KifuSaveView, kifuSave)
    OPTIONAL_SCENE_REF(SceneObject, touryouDialog)
    OPTIONAL_SCENE_REF(UndoButtonView, undoButton)
    OPTIONAL_SCENE_REF(HintButtonView, hintButton)

    // ---- game_move_controller.cpp: the loop
public:
    static constexpr int kMaxTurn = 1000;
    static inline QPointer<GameMoveController> Instance;

    // The legal moves of the side to move.
    MoveList lastTeBuf;
    // From each piece of the last mover that gives check, to the king.
    MoveList lastOute;
    int maxTurn = kMaxTurn;
    DateTime gameStartTime;
    // Whether the engine's mirror follows the game.
    bool enabledShogiEngine = false;
    PlayStatistics statistics;

    // The back key does nothing in an online game or after the end.
    // After the end the back key still closes an open settings panel; it no longer opens one.
    static bool BlocksBackKey() { return Instance && Instance->netPlay; }

    GameMoveController();
    ~GameMoveController() override;

    // The zero move is a computer's resignation.
    void Move(Te te) override;
    void BoardRewrite() override { BoardRewrite(gameProgram); }
    virtual void BoardRewrite(const GameProgram& program);
    virtual void TeBufUpdate();
    virtual void NextTurnStart();
    // Swaps the side labels; a screen that turns the board does so itself.
    Q_INVOKABLE virtual void Flip();
    // Lists the checks that `mover` gives.
    void LastOuteUpdate(int mover);
    void OuteLine();
    void CheckTarget();

signals:
    // A move has joined the log or left it.
    void logChanged();

protected:
    void StartStep() override;
    void PlayerTypeInitialize() override;
    void MoveFinish(const Te& te) override;
    void Step(float frameTime) override { FrameStep(frameTime); }
    virtual void FrameStep(float frameTime);
    bool BackKeyOpensSettings() const override { return !gameEnd; }
    void Awake() override;
    // For screens that show "Turn:12".
    void ShowTurnCount(int moves);
    // Whose pieces count as the viewer's own.
    virtual bool IsViewerSente() const;
    // A slide, an undo or a hint demonstration is running.
    bool IsBoardBusy() const { return animating || mattaCyecling || hintDemonStrationing; }
    bool IsEngineBusy() const;

    // A turn has been started, so AI_Start has nothing left to do.
    bool startAnimatedFlg = false;

private:
    void EndAtMoveLimit(const Te& te);
    void TakeStatistics(const Te& te);

    // ---- online_moves.cpp
public:
    // A move of the online opponent is being applied.
    bool getTurn = false;
    bool netWorkFirstMoved = false;
    // The online screen is replaying the moves of a resumed game; they are not sent.
    bool comebackMoving = false;
    int onlineMyOuteCount = 0;
    int onlineEnemyOuteCount = 0;

    bool IsNetworkMyTurn() const;
    bool IsOnlineMove() const;
    // The move must be legal and in generated form.
    void MoveOnline(const Te& te);
    // Reports a command that does not fit the game, once a game.
    void DoubleErrorSend2(const QString& message, int spot);

private:
    void TellMoveStarted();

    int doubleGetType = 0;
    bool doubleSend2 = false;

    // ---- touch_input.cpp
public:
    // Whether a legal move belongs to the selected piece.
    using MoveFilter = std::function<bool(const Te&)>;

    // The selected square or hand view, and the latter again while a drop is being chosen.
    PanelNode* selectNode = nullptr;
    PanelNode* insertKoma = nullptr;
    // Narrows the choice between promoting and not to the forms that it accepts.
    MoveFilter promoteRestriction;

    virtual void SelectNode(PanelNode* p, bool onlineEnemySelect);
    virtual void InsertKoma(PanelNode* k, bool onlineEnemySelect);

protected:
    void OnPanelTapped(PanelNode* node) override;
    virtual void SelectEffect(const MoveFilter& accepts);
    // The tutorial moves its marker by `plus` as the selection changes.
    virtual void TutotialJudge(int /*plus*/, bool /*reverse*/) {}
    void DropSelection();

private:
    bool MayTouch(bool onlineEnemySelect) const;
    void MoveSelectedTo(Pos to, bool onlineEnemySelect);
    void CheckMoveArrow(PanelNode* node);

    PanelNode* lastMoveArrowNode = nullptr;

    // ---- computer_players.cpp
public:
    std::array<std::unique_ptr<AIBase>, 2> aiTable;
    // They give the hints and the evaluations; none in a mate problem.
    std::array<std::unique_ptr<KestrelAI>, 2> hintAI;
    EngineWaits engineWaits;

    // The engine starts from the position after `movesMade`.
    void AI_SetUp(std::span<const Te> movesMade = {});
    // Starts the first turn when it is a computer's.
    Q_INVOKABLE virtual void AI_Start();
    bool IsComputerThinking() const { return computerTurn.IsRunning(); }

private:
    Routine AI_Think(AIBase* ai);

    RoutineHandle computerTurn;

    // ---- hints.cpp
public:
    // The hints left in this game; -1 is no limit.
    int hintOnePlay = -1;
    // Takes the next hint in place of the text and the marks.
    MoveAction hintAction;
    bool hintDemonStrationing = false;

    // Whether OnShowHint would give a hint now; nothing should be charged for one otherwise.
    bool CanShowHint() const;
    // A person plays, and the engine is there to advise.
    bool OffersHints() const;
    Q_INVOKABLE void OnShowHint();
    void OnShowHintOnline(MoveAction action);

protected:
    void HideHint();

private:
    Routine ShowHint();
    void PresentHint(const Te& te);
    void ArmHintButton();
    // Covers the button while the allowance is spent, and for good when there is no engine to give hints.
    void GuardHintButton();

    // ---- gauge.cpp
public:
    // By full move count, with the viewer's sign; 0 where there is none.
    std::vector<int> situationLog;
    int nowSituation = 0;
    // An evaluation is awaited.
    bool situationUsing = false;

    // Shown when it is switched on and there are evaluations to show.
    void SituationGaugeActiveSet();
    // Whether the screen has evaluations for its gauge: those of the engine, when it was loaded.
    virtual bool HasSituations() const { return hintAI[0] || hintAI[1]; }
    void SituationGaugePrint(int situation);
    // Gives the engine's value for the side to move the viewer's sign.
    int SituationEdit(int currentNumMoves, int situation) const;
    virtual int SituationSet(int value) const { return GetFullGameTurn() % 2 ? -value : value; }
    void OnShowSituation();

private:
    Routine ShowSituation();

    // ---- game_end.cpp
public:
    bool gameEnd = false;
    // GameEnd has begun.
    bool resultShownFlg = false;
    bool maxTurnFlg = false;
    // Set before GameEnd when an online game is lost on time.
    bool onlineTimeOutResult = false;
    // By side: the present run of checks, and all checks of the game.
    std::array<int, 2> maxOuteCount{};
    std::array<int, 2> maxOuteCountRecode{};
    // What the save dialog will store.
    std::optional<KifuLocalUserData> kifuLocalUserData;

    // `loser` is a side or GameResult::kNoLoser. Returns a GameResult::Outcome; an override runs this one
    // first and stops at AlreadyOver.
    virtual int GameEnd(int loser, bool resignation, bool sennchite);
    Q_INVOKABLE void TouryouDialogOpen() { SetActiveIfPresent(touryouDialog, true); }
    Q_INVOKABLE void Resignation();
    Q_INVOKABLE virtual void UserKifuCheckButton();
    Q_INVOKABLE void UserKifuConfirmButton();
    // Whole seconds since the start; 0 when the clock has been changed meanwhile.
    int PlayTime() const;

protected:
    virtual void UserKifuSaveSuccess() { result->UnderButtonReposi(); }
    // A record of `moves` with what all saved games of this screen have in common.
    // The side of the person at the device; between two persons, Black, from whose side the board is seen.
    int UserSide() const;
    KifuLocalUserData NewSavedGame(std::span<const Te> moves, int level, int outcome, int time,
                                   int unique) const;
    // Offers the game for saving unless it has no moves, and covers the controls of play.
    void OfferSave(const KifuLocalUserData& record);
    // Reports how long the engine's moves were waited for, when the server asks for that.
    void SendEngineWaits(int level, int outcome, int time, int unique, int gameType) const;

private:
    void SennchiteCheck();
    std::uint64_t PositionKey() const;

    // ---- undo.cpp
public:
    // The video undos left in this game.
    int mattaNum = 0;
    // An undo has been made.
    bool mattaSendFlg = false;
    bool mattaCyecling = false;

    // Whether Matta would start now; nothing should be spent on it otherwise.
    virtual bool CanMatta() const;
    // Takes moves back until a person is to move.
    Q_INVOKABLE virtual void Matta();
    void MattaTextSet();
    // The undo button and the two dialogs that it leads to.
    Q_INVOKABLE void MattaDialogJudge();
    Q_INVOKABLE void MattaHaveUse();
    Q_INVOKABLE virtual void VideoShow();

protected:
    // The moves at the start of the log that an undo must leave.
    virtual int FixedMoves() const { return 0; }
    void AllowVideoUndos();
    // `typeId` is that of the play history's video types.
    void ReportVideo(int typeId) const;

private:
    int UndoPlies() const { return AreBothPersons() ? 1 : 2; }
    bool HasMovesToUndo() const;
    Routine MattaCyecle();
    Routine UndoWhenPossible(std::function<bool()> pay);

    RoutineHandle ticketUndo;
};
