#include "online/controller/online_manager.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/shell/error_code_manager.h"
#include "app/shell/game_setting.h"
#include "app/shell/main_manager.h"
#include "app/shell/maintenance_manager.h"
#include "app/shell/scene_changer.h"
#include "app/shell/scene_helpers.h"
#include "game/setup/set_up_manager.h"
#include "kifu/codec/packed_kifu.h"
#include "online/results/disconnect_warning.h"
#include "online/results/resume_sequence.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_api.h"
#include "platform/clock.h"
#include "platform/log.h"

using ServiceDefinition::KyokuInit;
using ServiceDefinition::MemberList;
using ServiceDefinition::RoomMember;
namespace Define = ServiceDefinition::Define;

namespace {

constexpr double kMatchFoundSeconds = 2;
constexpr double kHostWaitSeconds = 0.1;
constexpr double kReadyAgainSeconds = 2;
constexpr double kLostWhileWaitingSeconds = 3;
enum ShutdownSpot { kLeavingTheGame, kMatchingReset, kDisconnect };
enum ErrorSpot { kReadyFailed = 10, kNoResponse = 100 };
// Not reported: the comeback that follows is.
constexpr int kReadyLost = 0;
constexpr float kAtOnce = -1;
enum ComebackErrorType { kHubKnowsNoGame = 1, kServerKnowsNoGame };

QString MessageOf(const Shogi::OnlineInfoDto& row) {
    return QStringList{row.message_jp, row.message_en, row.message_cn}.value(Language::NowLanguage);
}

bool IsFriendKey(const QString& key) { return !key.isEmpty() && key != Define::kRandomKey && key != "1"; }

}  // namespace

void OnlineManager::Wire() {
    GameSetting::isWaiting = IsWaiting;
    GameSetting::isMatching = IsMatching;
    LobbyLink::disconnectLockJudge = DisconnectWarning::DisconnectLockJudge;
    LobbyLink::initialize = [] { Instance->Initialize(); };
    LobbyLink::findInternetMatch = [] { Instance->FindInternetMatch(false); };
}

void OnlineManager::Awake() {
    Instance = this;
    // A run begins with a random search, whatever key an earlier one in this process was left with.
    LobbyLink::FriendReset();
    room->isGameEnd = [this] { return IsGameEnd(); };
    room->isWaiting = IsWaiting;
    // Within a game, for as long as its clock allows; otherwise as often as a join.
    room->mayComeBackAgain = [this](int tries) {
        if (!comebackUntil) return tries < Room::RunJoinRetryMax;
        return Clock::UnscaledTime() + Room::kComebackRetrySeconds < *comebackUntil;
    };
    connect(room, &Room::joined, this, &OnlineManager::OnJoined);
    connect(room, &Room::cameBack, this, &OnlineManager::OnCameBack);
    connect(room, &Room::readied, this, &OnlineManager::ReceiveReady);
    connect(room, &Room::seatUnknown, this, &OnlineManager::OnSeatUnknown);
    connect(room, &Room::membersReceived, this, &OnlineManager::JoinAndComebackReadyReceive);
    connect(room, &Room::actReceived, this, &OnlineManager::ReceiveAction);
    connect(room, &Room::reconnectStarted, this, &OnlineManager::OnReconnectStarted);
    connect(room, &Room::lost, this, &OnlineManager::OnLost);
    connect(room, &Room::gaveUp, this, &OnlineManager::OnGaveUp);
    connect(room, &Room::resultReceived, this, [this](const ServiceDefinition::ResultResponse& response) {
        Room::Log("<color=aqua>Receive: onResultSubject</color>");
        Room::Log("最終結果: " + response.Result);
        Room::Log("GameEnd");
        IsRoomEnd = true;
        if (screen) screen->ResultEnemyDisconnect();
    });
    LogRoomNotices();
}

void OnlineManager::LogRoomNotices() {
    using OnlineLog::NetworkReachabilityJp;
    connect(room, &Room::reconnected, this, [] {
        Room::Log("<color=aqua>Receive: reconnectedSubject</color>");
        Room::Log("受信: 再接続した " + NetworkReachabilityJp(Room::Network()));
    });
    connect(room, &Room::networkChanged, this, [](NetworkReachability previous, NetworkReachability now) {
        Room::Log("<color=aqua>Receive: networkChengeSubject</color>");
        Room::Log(NetworkReachabilityJp(previous) + "→" + NetworkReachabilityJp(now));
    });
    connect(room, &Room::readyFailed, this, [this](const QString& error, bool requestInit) {
        Room::LogError(error);
        OnlineLog::ErrorReturn(kReadyFailed, OnlineLog::Failed);
        // The seat is back but not the game: the comeback is tried again on a new stream.
        if (!requestInit || !IsRestoreKifu || !std::exchange(IsComebacking, false)) return;
        IsRestoreKifu = false;
        room->ForceReconnect(kReadyLost, kAtOnce, "ready: " + error);
    });
}

// No other scene has a use for the room, and closing the stream tells the opponent that the player has gone.
// The friend's key goes with the room: whatever way leads back to the lobby, its next search is a random one.
void OnlineManager::OnSceneLoaded(const QString& name) {
    if (!std::exchange(inGameScene, name == kGameScene) || inGameScene) return;
    Close(kLeavingTheGame);
    LobbyLink::FriendReset();
}

QString OnlineManager::PlayId() const {
    return FinalRoomName + Define::SplitId + QString::number(PlayIdCount.Get() + 1);
}

QString OnlineManager::MatchingType() {
    return FriendMode && !FriendPassword.isEmpty() ? FriendPassword : Define::kRandomKey;
}

void OnlineManager::ResetConnection() {
    StopAllRoutines();
    connectType = ConnectType::None;
    isHost = GetReady = IsRestoreKifu = IsComebacking = IsReconnectOverlap = IsRoomEnd = false;
    room->autoReconnecting = false;
    restoredMoves.clear();
    unsent.clear();
    receiveAction.clear();
    RetryFlg = {};
    lastSendAction.reset();
    lastOwnMove = 0;
    DenshoKeepCount = 0;
    moveTakenBack = false;
    comebackUntil.reset();
}

void OnlineManager::Close(int spot) {
    ++matchingNumber;
    CloseHub(spot);
    loadingObject->SetActive(false);
}

void OnlineManager::CloseHub(int spot) {
    room->Shutdown(spot);
    ResetConnection();
}

void OnlineManager::Initialize(bool keepMatching) {
    keepMatching ? CloseHub(kMatchingReset) : Close(kMatchingReset);
    Room::Log("InitializeMatching");
    if (SaveData::RoomIdSave.isEmpty()) return SettleGameLeftInPlay();
    Room::Log("RoomIdあったので復元");
    FindInternetMatch(true);
}

void OnlineManager::FindInternetMatch(bool restore) {
    // An earlier rated game still in play is booked before another begins, whose mark would replace its own.
    if (!restore && !FriendMode && ResumeSequence::InPlay())
        return ResumeSequence::BookBeforeTheNext(WhileAlive([this] { TellGameBeforeUnanswered(); }));
    loadingObject->SetActive(true);
    const int number = ++matchingNumber;
    Online::CheckServerInformation(WhileAlive([=, this](const Shogi::OnlineInfoJson& info) {
                                       if (number == matchingNumber) OnServerInformation(info, restore);
                                   }),
                                   WhileAlive([=, this] {
                                       if (number == matchingNumber) ServerErrorDialog(NoReply, restore);
                                   }));
}

void OnlineManager::OnServerInformation(Shogi::OnlineInfoJson info, bool restore) {
    if (ignoreFlg) info.server_no = info.server_no_result = 0;
    const bool roomIsSaved = !SaveData::RoomIdSave.isEmpty();
    const bool hasUnfinishedGame = info.server_no > 0 || (info.server_no_result > 0 && roomIsSaved);
    room->hostUrl = Room::GetHost(info, hasUnfinishedGame, FriendMode);
    if (room->hostUrl.isEmpty()) return ServerErrorDialog(NoHub, restore);
    if (info.onlineInfoList.isEmpty()) return ServerErrorDialog(NoInformation, restore);
    const Shogi::OnlineInfoDto& row = info.onlineInfoList.first();
    if (row.online_ver > SaveData::OnlineLocalVersion) return ServerErrorDialog(OldVersion, restore);
    if (row.maintenance != 0 && !SaveData::DebugMode)
        return ServerErrorDialog(Maintenance, restore, MessageOf(row));

    if (hasUnfinishedGame) return room->RunComeback();
    if (roomIsSaved) return ComebackError(kServerKnowsNoGame);
    Room::Log("チェック成功");
    ignoreFlg = false;
    PlayIdCount.Set(0);
    ResetConnection();
    room->RunJoin(MatchingType());
}

void OnlineManager::ServerErrorDialog(int errorType, bool restore, const QString& message) {
    static const QHash<int, QString> kLines{{NoReply, "チェック失敗: 接続に失敗"},
                                            {NoInformation, "チェック失敗: mst取得に失敗"},
                                            {OldVersion, "チェック失敗: オンラインのバージョンが古い"},
                                            {Maintenance, "チェック失敗: メンテナンス中"},
                                            {NoHub, "チェック失敗: Room.ChannelState != Ready"}};
    loadingObject->SetActive(false);
    if (restore) return Room::LogError("復元チェック失敗");
    Room::LogError(kLines.value(errorType, "チェック失敗: null"));
    const SetUpManager* gate = SetUpManager::Instance;
    if (!gate || !kLines.contains(errorType)) return;
    if (errorType == OldVersion) return gate->updateDialog->SetActive(true);
    MaintenanceManager::MessageString = errorType == Maintenance ? message : Localization::GetText(675);
    gate->maintenanceDialog->SetActive(true);
}

// The dialog closes as the others do, and the next tap asks the server again.
void OnlineManager::TellGameBeforeUnanswered() {
    Room::LogError("チェック失敗: 前の対局の記録が届かない");
    const SetUpManager* gate = SetUpManager::Instance;
    if (!gate) return;
    MaintenanceManager::MessageString = Localization::GetText("online.gameBeforeUnanswered");
    gate->maintenanceDialog->SetActive(true);
}

void OnlineManager::OnJoined(const RoomMember& member) {
    if (member.RoomId.isEmpty()) return Room::Log("部屋がおかしい");
    if (member.PlayerId != 0) return Room::Log("正常な部屋");
    Room::Log("プレイヤー情報がおかしい");
    SaveData::RoomIdSave = member.RoomId;
    loadingObject->SetActive(false);
    room->RunComeback();
}

void OnlineManager::TakeTheHubsClock(const MemberList& members) {
    for (const RoomMember& member : members) {
        if (member.gameStatus && member.gameStatus->onePlayLifeTime > 0)
            return void(DefaultHaveTime = member.gameStatus->onePlayLifeTime);
    }
}

void OnlineManager::JoinAndComebackReadyReceive(const MemberList& members) {
    TakeTheHubsClock(members);
    ResetTimeOut();
    if (members.size() == Define::MemberMax) return void(Run(EnterMatch(members)));
    isHost = true;
    connectType = ConnectType::WaitMatching;
    loadingObject->SetActive(false);
    SceneChanger::SceneChangeStart(kGameScene);
}

Routine OnlineManager::EnterMatch(MemberList members) {
    while (room->roomMember.GetPlayerIndex() < 0) co_await NextFrame();
    if (std::exchange(isHost, false)) {
        while (!screen || !screen->IsWaitingGame()) {
            Room::Log("HOST: 遷移待機");
            co_await Seconds(kHostWaitSeconds);
        }
        screen->OnOpponentFound();
        co_await Seconds(kMatchFoundSeconds);
    }
    // A change that is under way would swallow the one below.
    while (SceneChanger::IsChanging()) co_await NextFrame();

    const RoomMember& own = room->roomMember;
    const auto enemy = std::ranges::find_if(
        members, [&](const RoomMember& member) { return member.PlayerId != own.PlayerId; });
    FinalRoomName = SaveData::RoomIdSave = own.RoomId.isEmpty() ? members.first().RoomId : own.RoomId;
    OnlineEnemyData = (enemy == members.end() ? RoomMember() : *enemy).Profile();
    isSente = own.GetPlayerIndex() == 0;
    Room::Log(QString("手番: ") + (isSente ? "先手" : "後手"));
    room->autoReconnecting = true;
    loadingObject->SetActive(false);
    if (std::exchange(connectType, ConnectType::Matching) == ConnectType::Matching) {
        Room::Log("シーン再読み込み!!!");
        Scenes::Instance().Load(kGameScene);
    } else {
        SceneChanger::SceneChangeStart(kGameScene);
    }
}

// A reply without the room's members holds nothing to set a game up with.
void OnlineManager::ReceiveReady(const KyokuInit& init) {
    if (init.Members.isEmpty()) return Room::LogError("初期化情報が空");
    BugReceiveRoomIdResetCount = 0;
    if (init.State == ServiceDefinition::KyokuState::NextKyokuWait)
        return void(Invoke(kReadyAgainSeconds, [this] {
            room->Ready(true);
            Room::Log("ReceiveReady 1");
        }));
    if (init.Members.size() == Define::MemberMax &&
        init.Members[0].Is(ServiceDefinition::ConnectType::NoResponse)) {
        Room::Log("NoResponseCheck");
        Room::Log("ReceiveReady 2");
        return OnlineLog::ErrorReturn(kNoResponse, OnlineLog::Idle);
    }

    DefaultHaveTime = init.DefaultUserHaveTime;
    RestHaveTimeResume = init.OnePlayUseHaveTime;
    FriendPassword = init.Friend;
    if (IsFriendKey(FriendPassword)) FriendMode = true;
    if (std::exchange(IsRestoreKifu, false)) RestoreGame(init);
}

void OnlineManager::OnSeatUnknown() {
    Room::LogError("Ready: requestInitがtrueでreがnullはおかしい");
    if (++BugReceiveRoomIdResetCount == BugReceiveRoomIdResetCountLimit) {
        Room::LogError("何度やっても部屋に入れない場合はRoomIdをリセット");
        BugReceiveRoomIdResetCount = 0;
        ErrorCodeManager::InsertErrorCode(E11, SaveData::GenerateId.Get(), std::nullopt,
                                          SaveData::RoomIdSave);
        Disconnect();
    }
    ForceTitle();
}

void OnlineManager::RestoreGame(const KyokuInit& init) {
    const PackedKifu::Replay game = PackedKifu::Validate(init.ReproductionKyokuData.toStdString());
    if (!game)
        Room::LogError("棋譜復元エラー: " + QString::fromStdString(game.error));
    else
        Room::Log(game.moves.empty() ? "棋譜の復元なし" : "棋譜の復元に成功");
    restoredMoves = game ? game.moves : std::vector<Te>();
    // What was played without a connection is taken back.
    moveTakenBack = lastOwnMove > static_cast<int>(restoredMoves.size());
    if (moveTakenBack)
        Room::LogError(QString("復帰: 届かなかった自分の手を取り消す %1手目").arg(lastOwnMove));
    unsent.clear();
    lastSendAction.reset();
    lastOwnMove = 0;
    comebackUntil.reset();
    GetReady = true;
    room->Ready(false);
    JoinAndComebackReadyReceive(init.Members);
}

void OnlineManager::OnCameBack(const RoomMember& member) {
    Room::Log("<color=aqua>Receive: comebackSubject</color>");
    ResetTimeOut();
    if (!member.RoomId.isEmpty()) {
        Room::Log(connectType == ConnectType::None ? "受信: SetUp 復帰" : "受信: Game 復帰");
        // The player has mated or resigned meanwhile; the hub only needs to be told.
        if (IsMatching() && IsGameEnd()) return;
        IsRestoreKifu = IsComebacking = true;
        return room->Ready(true);
    }
    if (connectType == ConnectType::None) {
        Room::Log("受信: SetUp 復帰できなかった");
        ComebackError(kHubKnowsNoGame);
        return Initialize();
    }
    Room::Log("受信: Game 復帰できなかった");
    if (IsRoomEnd) {
        Room::Log("フロント側も終了済み部屋判定なので何もしない");
    } else {
        Room::LogError("切断負け");
        loadingObject->SetActive(false);
        if (screen) screen->NetworkDisconnect();
    }
}

// After the last try: within a game, the title settles it as the server records it (what a closed window
// leaves). The title's own comeback that the hub never answers waits for the next opening of the title, so
// that such a hub cannot hold it; the game stays to be resumed or settled then.
void OnlineManager::OnGaveUp(bool comingBack, bool unanswered, bool busy) {
    const std::optional<double> until = std::exchange(comebackUntil, std::nullopt);
    if (comingBack && unanswered && connectType == ConnectType::None) {
        loadingObject->SetActive(false);
        return Room::LogError("復帰: ハブの応答がないので次の機会に");
    }
    // The hub's word on the end has come meanwhile: the result stays on the screen.
    if (comingBack && IsMatching() && IsGameEnd()) return screen->ResultEnemyDisconnect();
    if (comingBack && IsMatching() && screen) screen->OnComebackFailed();
    // A try that could not end in time is not made, but a hub that has been silent ends the game only once
    // its clock has run out; the title, which books the game as the server recorded it, must not ask sooner.
    if (until && comingBack && unanswered && IsMatching()) return void(Run(TitleAt(*until)));
    ForceTitle();
    // A hub that cannot be reached, that never answers or whose stream ends leaves only the title.
    if (!comingBack && busy) {
        loadingObject->SetActive(false);
        refusalDialog->SetActive(true);
    }
}

Routine OnlineManager::TitleAt(double until) {
    if (const double left = until - Clock::UnscaledTime(); left > 0) {
        Room::Log(QString("復帰: 時間切れまで%1秒待つ").arg(left, 0, 'f', 2));
        co_await UnscaledSeconds(left);
    }
    ForceTitle();
}

void OnlineManager::ComebackError(int type) {
    Room::LogError(QString("ComebackError: %1").arg(type));
    SaveData::RoomIdSave = "";
    SaveData::RecordRoomdIdSave();
    ignoreFlg = true;
    loadingObject->SetActive(false);
    Room::LogError(QString("ペナルティ: ") + (SaveData::GamePauseOnline.Get().isEmpty() ? "なし" : "あり"));
    if (ResumeSequence::Instance) ResumeSequence::Instance->Resume();
}

// A game whose end the server could not tell before.
void OnlineManager::SettleGameLeftInPlay() {
    if (ResumeSequence::Instance && ResumeSequence::InPlay()) ResumeSequence::Instance->Resume();
}

// On the result screen the connection is not brought back, and the player's own loss of it says nothing of
// the opponent: only the hub's word that the room has ended does.
void OnlineManager::OnLost() {
    if (IsMatching() && IsGameEnd()) return screen->OwnConnectionLost();
    if (!IsWaiting() && !loadingObject->IsActive()) return Room::Log("Reconnect: 正常終了");
    Room::LogError("Reconnect: 待機中に切断した");
    Invoke(kLostWhileWaitingSeconds, [this] { ForceTitle(); });
}

void OnlineManager::Shukyoku() {
    SaveData::RoomIdSave = "";
    SaveData::RecordRoomdIdSave();
    room->autoReconnecting = false;
}

void OnlineManager::RunLeave() {
    // A match that has just been announced is not entered.
    StopAllRoutines();
    loadingObject->SetActive(true);
    room->RunLeave([this] { loadingObject->SetActive(false); });
}

void OnlineManager::Disconnect() {
    Room::Log("切断: 部屋番号削除");
    Shukyoku();
    Close(kDisconnect);
}

void OnlineManager::ForceTitle() {
    Room::Log("強制タイトル");
    SceneChanger::SceneChangeStart("Title");
}

void OnlineManager::DebugReloadButton() {
    if (const MainManager* main = MainManager::Instance) {
        if (auto* console = qobject_cast<DebugLogConsole*>(main->debugLogConsole.data())) console->Clear();
    }
    Scenes::Instance().Load(kGameScene);
}

REGISTER_QML_TYPE(OnlineManager)
#include "moc_online_manager.cpp"
