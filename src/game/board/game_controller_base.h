#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ai/engine/ai_factory.h"
#include "app/shell/animation_dialog.h"
#include "game/board/board_texts.h"
#include "game/board/board_view.h"
#include "game/board/online_link.h"
#include "game/board/situation_manager_oldver.h"
#include "rules/game_program.h"

class CheckmateExplorer;

// The base of every screen with a board: a position, its move log and two players, shown on a BoardView. It
// is the root of its scene. Screens on which moves are played derive from GameMoveController.
class GameControllerBase : public Behaviour, public BoardTexts {
    Q_OBJECT
    SCENE_REF(BoardView, board)
    OPTIONAL_SCENE_REF(AnimationDialog, settingDialog)
    OPTIONAL_SCENE_REF(SituationManager_Oldver, situationManager_oldVer)
    // Shown in developer mode.
    OPTIONAL_SCENE_REF(SceneObject, debugParent)
    OPTIONAL_SCENE_REF(TextView, debugMyCPULevelText)
    // The mate read-out; its text carries markup.
    OPTIONAL_SCENE_REF(TextView, checkmateText)
    OPTIONAL_SCENE_REF(SceneObject, checkmateDialog)
    OPTIONAL_SCENE_REF(SceneObject, answerThinkFilter)
    OPTIONAL_SCENE_REF(SceneObject, answeredIcon)
    OPTIONAL_SCENE_REF(SceneObject, noAnsweredIcon)

public:
    using MoveAction = std::function<void(const Te&)>;
    struct MateProblem {
        // The move count at which the defender must be mated.
        int endTurn = 0;
        int stage = 0;
    };
    struct MateChance {
        int startMoveCount = 0;
        int checkmateDepth = 0;
    };
    static constexpr float kTurnInterval = 0.5f;

    GameProgram gameProgram;
    // The moves made, each with its capture.
    std::vector<Te> log;
    std::array<PlayerType, 2> playerTypes{PlayerType::Player, PlayerType::Player};
    bool moveAnimation = true;
    // The pause before a computer's move and between the steps of an undo, in seconds.
    float turnInterbalTime = kTurnInterval;
    // A piece is sliding.
    bool animating = false;
    // The side labels are swapped.
    bool FlipMode = false;
    // The answer of the mate problem was bought in this scene.
    bool answerUseFlg = false;
    // The longest first.
    std::vector<MateChance> checkmateList;

    // A real online game, and the practice game while waiting for one.
    bool netPlay = false;
    bool netWaiting = false;
    OnlineLink* online = nullptr;
    // How far DisplaySetUp came, for the online screen's report of a failed start.
    int displaySpot = 0;

    GameControllerBase();
    ~GameControllerBase() override;

    int gameTurn() const { return static_cast<int>(log.size()); }
    // The reviews add the moves replayed before play was resumed.
    virtual int GetFullGameTurn() const { return gameTurn(); }
    bool IsPerson(int side) const { return playerTypes.at(side) == PlayerType::Player; }
    bool IsPersonToMove() const { return IsPerson(gameProgram.gameSengo); }
    bool AreBothPersons() const { return IsPerson(0) && IsPerson(1); }
    bool IsOnlineGame() const { return netPlay && online; }
    // The mate-problem screen says which problem is played; that turns off the engine and the beginner aids.
    virtual std::optional<MateProblem> CurrentProblem() const { return std::nullopt; }

    // Makes the move at once; MoveFinish follows when the piece has arrived.
    virtual void Move(Te te);
    virtual void BoardRewrite();
    // Shows the read-out and returns its moves.
    virtual std::vector<Te> GetCheckmateText(int depthMax);

    // Slides a copy of the move's piece between two views, while `activeOff` shows none.
    Routine MoveAnimation(Te te, PanelNode* fromPosi, PanelNode* toPosi, PanelNode* activeOff,
                          MoveAction finish = {});

    // The plies left of the mate problem; the answer is shown only while there are any.
    int AnswerDepth() const;
    // Reads out the answer. It marks nothing: the stage's answered mark is stored with the spend that buys
    // it.
    Q_INVOKABLE void AnswerShowStart();
    // The same, for the daily run, whose answers are free.
    Q_INVOKABLE void AnswerShowStartDailyTsumeCustom();
    // Whether the stage's answer has been shown before; also sets the two icons.
    bool AnswerdJudge();

    // These mark the squares of a move of the side to move; for a drop, its hand piece.
    void HintMarkSet(const Te& te);
    void HintMarkReset();
    void DenshoMarkSet(const Te& te);
    void DenshoMarkReset();
    Te DenshoCapureTeResearch(Te te) const;

    void AddCheckmate(int startMoveCount, int checkmateDepth);

    // Opens or closes the settings panel.
    Q_INVOKABLE void SettingDialogActive();
    Q_INVOKABLE void SituationGraphDialogOpen();
    Q_INVOKABLE void Title();
    Q_INVOKABLE void KifuSetUpScene();

protected:
    // A new game in the start layout: the players, then the display, then the pieces.
    virtual void StartStep();
    virtual void PlayerTypeInitialize();
    // On a turned board every call swaps the two hands, so call it an odd number of times.
    virtual void DisplaySetUp();
    // Runs when the position and the log already hold the move, and switches the side to move.
    virtual void MoveFinish(const Te& te);
    virtual void SituationWrite();
    // The settings panel answers the back key while this holds.
    virtual bool BackKeyOpensSettings() const { return true; }
    virtual void OnPanelTapped(PanelNode* /*node*/) {}

    void Awake() override;
    void Start() override { StartStep(); }

    // Draws the squares, which it makes the first time, and the hands.
    void CreateNode(const GameProgram& program) { board->ShowSquares(program.kyokumen); }
    void TeWrite(const GameProgram& program) { board->ShowHands(program.kyokumen); }
    // Runs `finish` when the piece of a move that has been made has slid to its square; at once for a drop.
    void SlideForward(const Te& te, MoveAction finish);
    // The same for a move that has been taken back, with the board still showing it.
    Routine SlideBack(Te te);

    // These change the position and the log alone: nothing is drawn or heard. The log must hold the first
    // moves of `record`, which must be legal; a `targetTurn` beyond either end stops there.
    void SkipQuietly(std::span<const Te> record, int targetTurn);
    Te TakeBackQuietly();

    bool IsBlackNear() const { return IsOnlineGame() ? online->IsSente() : IsPerson(0); }
    void ShowSideLabels(bool blackIsNear);
    void ShowOpponent(PlayerType opponent);
    static QString ComputerName(PlayerType type);
    void SwitchSide() { gameProgram.gameSengo = 1 - gameProgram.gameSengo; }

    AIFactory aiFactory{[this] { return GetFullGameTurn(); }};
    // The static evaluator behind the older bar.
    std::unique_ptr<AI1> forSituationAI;

private:
    bool Slides(const Te& te) const { return moveAnimation && !te.IsDrop(); }
    bool LogAnswerDepth() const;
    Routine AnswerShow(int restTeTume);

    std::unique_ptr<CheckmateExplorer> checkmateExplorer;
    QList<PanelNode*> hintMarkList;
    QList<PanelNode*> denshoMarkList;
};
