#pragma once

#include <deque>

#include "game/setup/lobby_link.h"
#include "online/controller/online_game_screen.h"
#include "online/controller/room.h"
#include "persistence/storage/stored_ranges.h"
#include "platform/preferences.h"

// Takes the player from the wish for an opponent to a running game, and carries that game's commands. There
// is one for the whole run, since a match outlives its scenes; OnlineMatching.qml holds it.
class OnlineManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(Room, room)
    // Covers the screen while an opponent is looked for.
    SCENE_REF(SceneObject, loadingObject)
    // Says that the hub did not let the player in to look for an opponent.
    SCENE_REF(SceneObject, refusalDialog)

    // ---- online_manager.cpp: matching and the life of a room
public:
    enum class ConnectType { None, WaitMatching, Matching };
    static constexpr char kGameScene[] = "OnlineGame";
    static constexpr int BugReceiveRoomIdResetCountLimit = 5;

    static inline QPointer<OnlineManager> Instance;
    static inline bool& FriendMode = LobbyLink::FriendMode;
    static inline QString& FriendPassword = LobbyLink::FriendPassword;
    // The games that have ended in this room.
    static inline const BoundedPreference PlayIdCount{"TemporaryPlayIdCountSave", 0, SaveData::kCount};

    // The online game's screen enters itself here for as long as it lives.
    OnlineGameScreen* screen = nullptr;

    QString FinalRoomName;
    OnlineDto OnlineEnemyData;
    bool isSente = false;
    // The game may start: both players are ready, or an interrupted game has been restored.
    bool GetReady = false;
    // Seconds for each move, and those left for the move in hand of a restored game.
    float DefaultHaveTime = 100;
    float RestHaveTimeResume = 100;
    // From the hub's yes to a comeback until the screen has replayed `restoredMoves`, which are legal.
    bool IsComebacking = false;
    std::vector<Te> restoredMoves;
    // The connection was lost again meanwhile.
    bool IsReconnectOverlap = false;
    // The densho's turns left, which must survive a comeback.
    int DenshoKeepCount = 0;
    // The own move that the last comeback found the hub without: the scene that replays the game has taken
    // it back, and says so.
    bool moveTakenBack = false;

    static bool IsWaiting() { return Instance && Instance->connectType == ConnectType::WaitMatching; }
    static bool IsMatching() { return Instance && Instance->connectType == ConnectType::Matching; }
    bool IsGameEnd() const { return screen && screen->HasGameEnded(); }
    // Names the game in play as the hub files it, the room's games from 1 on; once it has ended, the next.
    QString PlayId() const;

    // Lets the lobby and the game settings ask online play.
    static void Wire();

    // Drops whatever connection there is, and comes back to an interrupted game or settles it. With
    // `keepMatching` a matching that has just been started, and waits for the server's answer, goes on.
    void Initialize(bool keepMatching = false);
    void FindInternetMatch(bool restore);
    // The game ended normally: there is nothing to come back to.
    void Shukyoku();
    // Gives up the seat of a waiting player.
    void RunLeave();
    // Ends the room for good.
    void Disconnect();
    Q_INVOKABLE void ForceDisconnect() { Disconnect(); }
    void ForceTitle();
    // Why a matching could not start. The loading overlay goes, and any other number is only logged.
    enum ServerError { NoReply = 1, NoInformation, OldVersion, Maintenance, NoHub };
    void ServerErrorDialog(int errorType, bool restore, const QString& message = {});
    // A new rated game waits for the one before to be booked, whose end the server did not tell.
    void TellGameBeforeUnanswered();

    // The developer's buttons.
    Q_INVOKABLE void ReadyButton() { room->Ready(true); }
    Q_INVOKABLE void CancelButton() { room->RunLeave(); }
    Q_INVOKABLE void ComebackButton() { room->RunComeback(); }
    Q_INVOKABLE void DebugReloadButton();

protected:
    void Awake() override;
    void OnSceneLoaded(const QString& name) override;

private:
    void LogRoomNotices();
    void OnServerInformation(Shogi::OnlineInfoJson info, bool restore);
    static QString MatchingType();
    void ResetConnection();
    void Close(int spot);
    void CloseHub(int spot);

    void OnJoined(const ServiceDefinition::RoomMember& member);
    // The members' list, and the game's start, carry the hub's seconds for a move, as does the ready reply:
    // whichever of them is lost, the clock is the hub's.
    void TakeTheHubsClock(const ServiceDefinition::MemberList& members);
    void JoinAndComebackReadyReceive(const ServiceDefinition::MemberList& members);
    Routine EnterMatch(ServiceDefinition::MemberList members);
    void ReceiveReady(const ServiceDefinition::KyokuInit& init);
    void OnSeatUnknown();
    void RestoreGame(const ServiceDefinition::KyokuInit& init);
    void OnCameBack(const ServiceDefinition::RoomMember& member);
    void ComebackError(int type);
    void OnGaveUp(bool comingBack, bool unanswered, bool busy);
    Routine TitleAt(double until);
    static void SettleGameLeftInPlay();
    void OnLost();

    ConnectType connectType = ConnectType::None;
    // The player entered the room first, and waits at a practice game.
    bool isHost = false;
    bool IsRestoreKifu = false;
    bool IsRoomEnd = false;
    // A game that could not be resumed is not tried again.
    bool ignoreFlg = false;
    bool inGameScene = false;
    int BugReceiveRoomIdResetCount = 0;
    // In Clock::UnscaledTime: after this the game's clock has run out, and the hub has ended it, whatever the
    // player missed while the connection was gone. Set while a comeback is being tried.
    std::optional<double> comebackUntil;
    // Only the latest request for the server's information counts.
    int matchingNumber = 0;

    // ---- online_commands.cpp: the commands of a game, and the watchdog
public:
    void SetMove(const Te& te, int turn);
    void SetResign() { ActionButton({.commandType = CommandType::Resign}); }
    void SetRetry() { ActionButton({.commandType = CommandType::Retry, .isRetry = true}); }
    void SetGreeting(int n) { ActionButton({.commandType = CommandType::Message, .messageId = n}); }
    void SetDensho() { ActionButton({.commandType = CommandType::Densho}); }
    void SetReady(bool isReady) { room->Ready(isReady); }

    bool GetEnemyRetry() const { return RetryFlg[1 - OwnIndex()]; }
    bool GetRetry() const { return RetryFlg[0] && RetryFlg[1]; }
    // Both wishes have been taken up.
    void RetryConfirm();

protected:
    void Step(float frameTime) override;

private:
    int OwnIndex() const { return isSente ? 0 : 1; }
    void ActionButton(ReproductionAction action);
    void ReceiveAction(const ServiceDefinition::ActResponse& response);
    void Handle(const ReproductionAction& action);
    void HandleMove(const ReproductionAction& move);
    void OnReconnectStarted();
    void Watchdog();
    void ResetTimeOut();

    std::vector<ReproductionAction> unsent;
    std::deque<ReproductionAction> receiveAction;
    // By player index.
    std::array<bool, 2> RetryFlg{};
    // The own move whose echo is still out; the watchdog gives up on it.
    std::optional<ReproductionAction> lastSendAction;
    // The number of the own move sent last, which a comeback that finds the hub without it takes back, also
    // after the watchdog has given up on its echo. 0 before the first.
    int lastOwnMove = 0;
    double lastSendTime = 0;
    float sinceWatchdog = 0;
};
