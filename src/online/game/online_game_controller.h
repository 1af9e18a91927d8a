#pragma once

#include "kifu/codec/kifu_data.h"
#include "online/controller/online_manager.h"
#include "online/game/densho_assist.h"
#include "online/game/greetings.h"
#include "online/game/result_steps.h"
#include "online/results/disconnect_warning.h"
#include "online/results/online_rating.h"
#include "platform/run_long.h"
#include "rewards/events/current_event.h"
#include "rewards/events/user_event_game_judge.h"

// The scene OnlineGame. While the player waits for an opponent it is a practice game against the computer;
// once matched it opens anew as the real game, and again for each comeback and each rematch.
//
// Each group below is implemented in the file that it names.
class OnlineGameController : public GameMoveController, OnlineLink, OnlineGameScreen {
    Q_OBJECT
    VIEW_PROPERTY(bool, playMode, PlayMode, false)
    // The practice game.
    SCENE_REF(SceneObject, waitingDialog)
    SCENE_REF(SceneObject, matchFoundDialog)
    VIEW_PROPERTY(int, waitingTime, WaitingTime, 0)
    // The start of the real one.
    SCENE_REF(SceneObject, readyFilter)
    SCENE_REF(SceneObject, versusPanel)
    SCENE_REF(SceneObject, senteEffect)
    SCENE_LIST(OnlineVsProfile, ownCards)
    SCENE_LIST(OnlineVsProfile, enemyCards)
    SCENE_REF(SceneObject, enemyCardDialog)
    // Its course.
    SCENE_REF(TurnClock, clock)
    SCENE_REF(Greetings, greetings)
    SCENE_REF(DenshoAssist, densho)
    SCENE_REF(TimedNote, connectionNote)
    VIEW_PROPERTY(bool, mayGreet, MayGreet, false)
    // Its end.
    SCENE_REF(ResultSteps, resultSteps)
    SCENE_REF(UserEventGameJudge, eventJudge)
    SCENE_REF(SceneObject, kansouButton)
    SCENE_REF(SceneObject, tagButton)
    SCENE_REF(SceneObject, retryDialog)
    SCENE_REF(SceneObject, disconnectDialog)
    SCENE_REF(DisconnectWarning, disconnectWarning)
    VIEW_PROPERTY(bool, enemyWantsRetry, EnemyWantsRetry, false)
    VIEW_PROPERTY(bool, resultDisconnect, ResultDisconnect, false)
    // The own connection was lost after the game.
    VIEW_PROPERTY(bool, connectionLost, ConnectionLost, false)
    // How the game that the connection was lost in ended, as booked (OnlineRating::Result); -1 before.
    VIEW_PROPERTY(int, settledResult, SettledResult, -1)
    // For developers: the engine plays the own moves.
    VIEW_PROPERTY(bool, autoOnlineHint, AutoOnlineHint, false)
    Q_PROPERTY(OnlineManager* manager READ Manager CONSTANT)

    // ---- online_game_controller.cpp: the start and the play
public:
    static constexpr int InitializeGameReloadCountLimit = 5;
    static inline bool SkipMode = false;
    static inline const RunLong fresh{SkipMode};

    bool networkGameStarted = false;

    ~OnlineGameController() override;
    void SelectNode(PanelNode* p, bool onlineEnemySelect) override;

    // The developer panel.
    Q_INVOKABLE void DebugWinButton() { GameEnd(1 - gameProgram.gameSengo, false, false); }
    Q_INVOKABLE void DebugLoseButton() { GameEnd(gameProgram.gameSengo, false, false); }
    Q_INVOKABLE void DebugAILevelChangeButton();
    Q_INVOKABLE void DebugSpeedChangeButton();
    OnlineManager* Manager() const { return &manager; }

protected:
    void StartStep() override;
    void FrameStep(float frameTime) override;

private:
    void Initialize();
    void ReportFailedStart(const QString& failure);
    Routine AwaitGame();
    // Keeps the rated game that has begun, for a device that dies before it can book it.
    void EnterGameInPlay() const;
    void StartGame();
    void ResumeGame();
    void ShowCards(int enemyRank = -1);
    void StartClock(float rest);
    void PlayAutomatically();
    int OwnSide() const { return IsSente() ? 0 : 1; }

    bool IsSente() const override { return manager.isSente; }
    bool IsComebacking() const override { return manager.IsComebacking; }
    bool IsDenshoInUse() const override { return densho->DenshoUsing(); }
    bool IsUserEventRunning() const override { return CurrentEvent::UserEventNow(); }
    QString EnemyId() const override { return manager.OnlineEnemyData.generate_id; }
    QString PlayId() const override { return playId; }
    void OnMoveStarted() override;
    void SetMove(const Te& te, bool myMove, int turn) override;
    void OnOwnTurnEnded() override { densho->DenshoTurnEndCheck(); }
    void OnTurnStarted(bool myTurn) override;
    void SetResign() override { manager.SetResign(); }

    bool IsWaitingGame() const override { return netWaiting; }
    bool HasGameEnded() const override { return netPlay && gameEnd; }
    bool TakesCommands() const override { return networkGameStarted && !animating; }
    bool IsDenshoThinking() const override { return densho->DenshoThinking(); }
    void OnOpponentFound() override { matchFoundDialog->SetActive(true); }
    bool ReceiveMove(const ReproductionAction& move) override;
    void NetResign(int loser, bool timeOut) override;
    void GetGreeting(int number) override { greetings->enemyGreetingNumber = number; }
    void OnReconnecting() override;
    double SecondsTheGameMayLast() const override;
    void OnComebackFailed() override { MarkInterruption(); }

    OnlineManager& manager = *OnlineManager::Instance;
    // The game's own, which its reports and its record carry before and after its end alike.
    QString playId;
    double openedAt = 0;
    bool autoOnlineHintTurnEnd = false;

    // ---- online_game_end.cpp: the result
public:
    int GameEnd(int loser, bool resignation, bool sennchite) override;

private:
    void AdaptWaitingLevel(bool won);
    Routine NetworkResult(GameResult::Outcome netResult);
    // False once the player has been told that the device could not keep it.
    bool BookGame(GameResult::Outcome netResult, bool denshoOwed);
    void ClearPlayViews();
    void NetworkDisconnect() override;
    void AskHowTheGameEnded();
    void SettleDisconnected(std::optional<OnlineRating::Result> recorded);
    void ResultEnemyDisconnect() override;
    void OwnConnectionLost() override;
    // A note of the connection or of a comeback, shown for `closeTimer` seconds.
    void SetConnectionText(bool isComeback, const QString& text, float closeTimer);

    std::optional<KifuData> kansouKifuData;
    bool resultEnd = false;
    // The game was lost by the local player's disconnection.
    bool myDisconnect = false;

    // ---- online_game_exits.cpp: rematches, ways out and interruptions
public:
    Q_INVOKABLE void NetworkRetry();
    Q_INVOKABLE void NetworkRetryAnother();
    // Opens the scene anew.
    Q_INVOKABLE void RetryButton();
    // To the title.
    Q_INVOKABLE void SettingButton();
    Q_INVOKABLE void KansousenMode();
    Q_INVOKABLE void OnlineTagButton();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { MarkInterruption(); }

private:
    void FollowRematch();
    void ResultDisconnectButton();
    void MarkInterruption() const;

    // A rematch has been agreed, or another opponent chosen.
    bool goesOn = false;
    bool resultPause = false;
};
