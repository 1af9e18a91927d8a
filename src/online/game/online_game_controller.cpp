/*
 * Runs the board of an online game, or of the wait for an opponent, on top of GameMoveController.
 * Initialize registers the screen with the manager and, for a match, starts AwaitGame, which leads
 * to StartGame for a new game or to ResumeGame for a comeback. From then on own moves go out
 * through SetMove, the opponent's come in through ReceiveMove, and OnTurnStarted restarts the
 * clock. FrameStep shows greetings, plays automatic hints and follows the rematch once the game
 * has ended.
 */
#include "online/game/online_game_controller.h"

#include "app/l10n/localization.h"
#include "app/shell/error_code_manager.h"
#include "online/results/resume_sequence.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/online_api.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/string_extensions.h"
#include "services/analytics/google_analytics.h"

namespace {

// Without the opponent a greeting shows the room some life after the first; the second gives the game up.
constexpr double kNudgeSeconds = 7;
constexpr double kGiveUpSeconds = 12;
constexpr float kComebackNoteSeconds = 10;

}  // namespace

OnlineGameController::~OnlineGameController() {
    // Another screen may have registered itself before this one is destroyed, so the pointer is
    // cleared only while it still names this one.
    if (OnlineManager::Instance && manager.screen == this) manager.screen = nullptr;
}

void OnlineGameController::StartStep() {
    try {
        Initialize();
    } catch (const std::exception& failure) {
        ReportFailedStart(failure.what());
    }
    BM::GoogleAnalytics::LogScreen(netWaiting ? "OnlineWating" : "OnlineGame");
}

void OnlineGameController::Initialize() {
    netPlay = OnlineManager::IsMatching();
    netWaiting = OnlineManager::IsWaiting();
    if (!netPlay && !netWaiting) {
        Log::Info("There is no match to play or to wait for");
        return Scenes::Instance().Load("Title");
    }
    online = this;
    manager.screen = this;
    openedAt = Clock::UnscaledTime();
    SetPlayMode(netPlay);
    waitingDialog->SetActive(netWaiting);

    GameMoveController::StartStep();
    AI_SetUp();
    SituationGaugeActiveSet();
    TeBufUpdate();
    NextTurnStart();
    AllowVideoUndos();
    if (SaveData::DebugMode && SkipMode) turnInterbalTime = 0;
    // The wait for an opponent ends its setup here: it has no play id, no cards and no AwaitGame.
    if (!netPlay) return;

    playId = manager.PlayId();
    // A rematch is a game of the room as well, which the end of the one before has let go.
    if (SaveData::RoomIdSave.isEmpty()) SaveData::RoomIdSave = manager.FinalRoomName;
    SaveData::RecordRoomdIdSave();
    ShowCards();
    Run(AwaitGame());
}

void OnlineGameController::ReportFailedStart(const QString& failure) {
    // Static, so that it outlasts the screen, which is left after a failure. With a limit of 3 the
    // third and sixth failures would also drop the connection.
    static int InitializeGameReloadCount = 0;
    Log::Error("Board Init Error: " + failure);
    if (ServerSave::OnlineForceReconnectUse != 1) return;
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    const QStringList state{QString::number(displaySpot), text(netPlay), text(netWaiting),
                            SaveData::RoomIdSave, failure};
    ErrorCodeManager::InsertErrorCode(E10, SaveData::GenerateId.Get(), std::nullopt, state.join(", "));
    if (++InitializeGameReloadCount % InitializeGameReloadCountLimit == 0) manager.Disconnect();
    manager.ForceTitle();
}

void OnlineGameController::ShowCards(int enemyRank) {
    const OnlineDto own = Online::UserInit();
    for (OnlineVsProfile* card : ownCards) card->Initialize(own);
    for (OnlineVsProfile* card : enemyCards) card->Initialize(manager.OnlineEnemyData, enemyRank);
    board->vsText->SetText("");
    board->vsLevelText->SetText(StringExtensions::OneLine(manager.OnlineEnemyData.name));
}

Routine OnlineGameController::AwaitGame() {
    readyFilter->SetActive(true);
    if (!manager.IsComebacking) manager.SetReady(true);
    // Polled once a frame and timed from openedAt, so the setup counts too. Past 7 seconds one
    // greeting goes out, and past 12 the player is sent to the title.
    for (bool nudged = false; !manager.GetReady;) {
        const double waited = Clock::UnscaledTime() - openedAt;
        if (waited > kGiveUpSeconds) co_return manager.ForceTitle();
        if (waited > kNudgeSeconds && !std::exchange(nudged, true)) manager.SetGreeting(0);
        co_await NextFrame();
    }
    networkGameStarted = true;
    EnterGameInPlay();
    readyFilter->SetActive(false);
    if (manager.IsComebacking) co_return ResumeGame();

    versusPanel->SetActive(true);
    co_await UnscaledSeconds(ServiceDefinition::Define::kVersusSeconds);
    versusPanel->SetActive(false);
    // The game may have ended while the panel was up; its clock must not start then.
    if (!resultEnd) StartGame();
}

void OnlineGameController::EnterGameInPlay() const {
    if (OnlineManager::FriendMode) return;
    ResumeSequence::Enter({playId, OwnSide(), manager.OnlineEnemyData.rank, manager.OnlineEnemyData.rate});
}

void OnlineGameController::StartGame() {
    SetMayGreet(true);
    greetings->SetOffered(true);
    senteEffect->SetActive(IsSente());
    // An opponent whose panel closed sooner may have moved already.
    if (!clock->Running()) StartClock(manager.DefaultHaveTime);
}

void OnlineGameController::ResumeGame() {
    moveAnimation = false;
    comebackMoving = true;
    // The exchange empties the list, so the moves are replayed once. While comebackMoving is set,
    // OnTurnStarted returns at once; otherwise each replayed move would start a full clock and a
    // densho search. The clock is started below with the time that was left.
    for (const Te& te : std::exchange(manager.restoredMoves, {})) Move(te);
    moveAnimation = true;
    comebackMoving = manager.IsComebacking = false;
    // The replayed moves may themselves have ended the game, which then needs neither clock nor
    // note.
    if (gameEnd) return;

    SetMayGreet(!netWorkFirstMoved);
    StartClock(manager.RestHaveTimeResume);
    // The move taken back was the player's own: its sentence also says that the player is to move again, and
    // the note keeps to the two lines that its place holds.
    QString note = Localization::GetText(677);
    if (std::exchange(manager.moveTakenBack, false))
        note += "\n" + Localization::GetText("online.moveTakenBack");
    else if (IsNetworkMyTurn())
        note += "\n" + Localization::GetText(678);
    SetConnectionText(true, note, kComebackNoteSeconds);
    // The overlap flag is cleared either way. If the connection is still being rebuilt, its note
    // replaces the comeback note just shown.
    if (std::exchange(manager.IsReconnectOverlap, false) && manager.room->Reconnecting()) OnReconnecting();
    densho->ComebackRestoreDensho();
}

void OnlineGameController::StartClock(float rest) {
    clock->InitNetTime(IsNetworkMyTurn(), manager.DefaultHaveTime, rest);
    // Lets PlayAutomatically search once more, for the turn that this clock begins.
    autoOnlineHintTurnEnd = false;
}

void OnlineGameController::FrameStep(float frameTime) {
    GameMoveController::FrameStep(frameTime);
    ShowTurnCount(gameTurn());
    if (netWaiting) SetWaitingTime(static_cast<int>(Clock::UnscaledTime() - openedAt));
    if (!networkGameStarted) return;
    // A greeting that comes during the versus panel stays in enemyGreetingNumber until the panel
    // has closed; a later one replaces it.
    if (!versusPanel->IsActive()) greetings->ShowReceived();
    gameEnd ? FollowRematch() : PlayAutomatically();
}

void OnlineGameController::PlayAutomatically() {
    if (!AutoOnlineHint() || autoOnlineHintTurnEnd || !clock->Running() || !IsNetworkMyTurn() ||
        !CanShowHint())
        return;
    Log::Info("オンラインヒント思考開始:" + QString::number(gameTurn()));
    // Set before the search starts, since FrameStep comes here again next frame and would start
    // another.
    autoOnlineHintTurnEnd = true;
    OnShowHintOnline([this](const Te& te) { Move(te); });
}

void OnlineGameController::SelectNode(PanelNode* p, bool onlineEnemySelect) {
    GameMoveController::SelectNode(p, onlineEnemySelect);
    const std::optional<bool> promotes =
        selectNode ? densho->PromotesFrom(selectNode->Square()) : std::nullopt;
    // Cancel stands for no suggestion: nothing is selected, or the densho's move does not start
    // from this square.
    promateDialog->SetSuggestion(!promotes   ? PromotionView::Cancel
                                 : *promotes ? PromotionView::Yes
                                             : PromotionView::No);
}

void OnlineGameController::OnMoveStarted() {
    clock->timerAnimating = true;
    senteEffect->SetActive(false);
    if (!IsNetworkMyTurn() || resultEnd) return;
    SetMayGreet(false);
    greetings->SetOffered(false);
    // While the connection is being rebuilt its note has to stay, even though the player moves.
    if (!manager.room->Reconnecting()) connectionNote->SetActive(false);
}

void OnlineGameController::SetMove(const Te& te, bool myMove, int turn) {
    if (myMove) manager.SetMove(te, turn);
}

void OnlineGameController::OnTurnStarted(bool /*myTurn*/) {
    if (comebackMoving || resultEnd) return;
    StartClock(manager.DefaultHaveTime);
    densho->DenshoTurnStartCheck();
}

bool OnlineGameController::ReceiveMove(const ReproductionAction& move) {
    // True means that the move is dealt with, false that it does not fit this board. With
    // gameTurn() at 10, turns 1 to 10 are repeats and return true, 11 is played if it is legal and
    // the opponent's, and 12 returns false because a move is missing between.
    if (resultEnd || (move.turn >= 1 && move.turn <= gameTurn())) return true;
    const std::optional<Te> legal = gameProgram.kyokumen.FindLegalMove(gameProgram.gameSengo, move.te);
    if (IsNetworkMyTurn() || move.turn != gameTurn() + 1 || !legal) return false;
    // The move found in the local position is played, not the received one.
    MoveOnline(*legal);
    return true;
}

// The end is named as the hub booked it, whatever this device's clock shows: its clock may run behind the
// hub's by the way of a slow network, or count a move that the hub, which had ended the game, never took.
void OnlineGameController::NetResign(int loser, bool timeOut) {
    // The first result stands; a later report of an end changes nothing.
    if (resultEnd) return;
    onlineTimeOutResult = timeOut;
    GameEnd(loser, true, false);
}

void OnlineGameController::OnReconnecting() {
    // Shown for as long as Room goes on trying to connect.
    SetConnectionText(false, Localization::GetText(676), Room::kConnectSeconds);
}

double OnlineGameController::SecondsTheGameMayLast() const {
    const double move = manager.DefaultHaveTime;
    // An overrun clock counts as 0, a stopped one as a full move. With 30 seconds a move and 12
    // left, the answer is 12 plus latency on the player's turn, and 12 + 30 plus latency on the
    // opponent's, since the player's reply may still follow.
    const double inHand = clock->Running() ? std::max(clock->GetRestTime(), 0.0) : move;
    return inHand + (IsNetworkMyTurn() ? 0 : move) + ServiceDefinition::Define::kLatencySeconds;
}

void OnlineGameController::SetConnectionText(bool isComeback, const QString& text, float closeTimer) {
    Room::Log(QString("SetConnectionText: %1 %2").arg(isComeback ? "True" : "False", text));
    connectionNote->Show(text, closeTimer);
}

void OnlineGameController::DebugAILevelChangeButton() {
    // Switches the second side between person and engine, so it needs the waiting board at rest:
    // AI_SetUp and NextTurnStart below start the turn afresh.
    if (!netWaiting || !IsPersonToMove() || IsBoardBusy() || IsEngineBusy()) return;
    playerTypes[1] = IsPerson(1) ? PlayerType(CPULevel2) : PlayerType::Player;
    AI_SetUp(log);
    NextTurnStart();
}

void OnlineGameController::DebugSpeedChangeButton() {
    SkipMode = !SkipMode;
    turnInterbalTime = SkipMode ? 0 : kTurnInterval;
}

REGISTER_QML_TYPE(OnlineGameController)
#include "moc_online_game_controller.cpp"
