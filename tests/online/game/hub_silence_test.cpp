// A hub that does not answer as it should: the game, through a stand-in that spoils the replies it chooses,
// against a scripted opponent on the real hub. Each silence ends within the bound of a call: the game comes
// back, or it gives up and the game is booked as the server recorded it.

#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "online/results/resume_sequence.h"
#include "server/game_server.h"
#include "tables/online_master.h"
#include "tests/support/online_match.h"

namespace {

using namespace ServiceDefinition;

struct Silence {
    const char* name;
    int methodId;
    HubStandIn::Spoiling how;
};

void PrintTo(const Silence& silence, std::ostream* out) { *out << silence.name; }

QString LastResults() { return SaveData::OnlineBattleLog.Get().split(',', Qt::SkipEmptyParts).join(' '); }

// Cuts the player's stream, and waits until the scene has opened anew with the game restored.
void ComeBackAfterACut(OnlineMatch& match) {
    const QPointer before = &match.Game();
    match.server.Hub().Cut("aoi");
    match.player.WaitUntil([&] { return !before && IsOnlineGameRunning(); }, 60);
}

// Cuts the player's stream with this much left on the clock of a move, which then runs out at the hub in the
// second comeback, some seconds from either end of it: the first is given up after Room::kReplySeconds, and
// the second comes Room::kComebackRetrySeconds later.
constexpr double kLeftAtTheCut = 16;
constexpr double kSecondComeback = Room::kReplySeconds + Room::kComebackRetrySeconds;
static_assert(kSecondComeback + 3 < kLeftAtTheCut + Define::kLatencySeconds);
static_assert(kLeftAtTheCut + Define::kLatencySeconds + 3 < kSecondComeback + Room::kReplySeconds);

// While the hub's replies do not reach the game, the test's clock runs freely until the stand-in hears that
// the game has let go of the stream that waited for one, which takes real time. The frames run in real time
// until the hub has booked the game, so that the second comeback takes the seat before the clock runs out
// there, as it would from a phone.
void CutAndLetTheClockRunOut(OnlineMatch& match) {
    match.player.WaitUntil([&] { return match.Game().clock->GetRestTime() <= kLeftAtTheCut; }, 60);
    match.server.Hub().Cut("aoi");
    const auto booked = [&] {
        const QVariant result =
            match.server.Sql().Value("SELECT result FROM online_games WHERE generate_id = 'aoi'");
        return !result.isNull();
    };
    ASSERT_TRUE(TestClock::RunInRealTime(booked, 60));
}

class ASilentHub : public testing::TestWithParam<Silence>, public OnlineMatch {
public:
    ASilentHub() : OnlineMatch(ThroughAStandIn{}) {}
};

TEST_P(ASilentHub, IsLeftForANewStreamAndTheGameGoesOnOnBothSides) {
    const Silence silence = GetParam();
    Start();
    Play("7776FU3334FU");
    const int streams = standIn->Streams();
    standIn->Spoil(silence.methodId, silence.how);
    ComeBackAfterACut(*this);
    EXPECT_EQ(standIn->Spoiled(), 1);
    // The stream of the spoilt reply, and the one that came back.
    EXPECT_EQ(standIn->Streams(), streams + 2);
    standIn->Release();
    EXPECT_EQ(player.Moves(), "7776FU3334FU");
    EXPECT_TRUE(player.Reads("対局に復帰しました"));
    EXPECT_FALSE(player.Reads("取り消しました"));

    Play("2726FU8384FU");
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.WaitUntil([&] { return Game().gameEnd; });
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return enemy.commands.contains("0,1,"); }));
    EXPECT_EQ(enemy.commands.filter("0,0,").size(), 2) << enemy.commands.join(' ').toStdString();
    EXPECT_EQ(LastResults(), "0_1");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ASilentHub,
    testing::Values(Silence{"ComebackDropped", IRoomHub::Comeback::kId, HubStandIn::Drop},
                    Silence{"ComebackGarbled", IRoomHub::Comeback::kId, HubStandIn::Garble},
                    Silence{"ComebackWithheld", IRoomHub::Comeback::kId, HubStandIn::Withhold},
                    Silence{"ReadyDropped", IRoomHub::Ready::kId, HubStandIn::Drop},
                    Silence{"ReadyGarbled", IRoomHub::Ready::kId, HubStandIn::Garble},
                    Silence{"ReadyWithheld", IRoomHub::Ready::kId, HubStandIn::Withhold}),
    [](const testing::TestParamInfo<Silence>& info) { return info.param.name; });

struct HubSilence : testing::Test, OnlineMatch {
    HubSilence() : OnlineMatch(ThroughAStandIn{}) {}
};

// The hub's word that the time has run out reaches a comeback whose reply does not.
TEST_F(HubSilence, AComebackThatIsNeverAnsweredStillHearsTheEndOfTheGame) {
    Start();
    Play("7776FU3334FU");
    standIn->Spoil(IRoomHub::Comeback::kId, HubStandIn::Drop, 100);
    CutAndLetTheClockRunOut(*this);
    player.WaitUntil([&] { return Game().gameEnd && !OnlineManager::Instance->room->Reconnecting(); }, 120);
    EXPECT_TRUE(player.log.Holds("Reconnect Error: the hub gave no reply within 10 s"));
    EXPECT_EQ(player.TextOf("endText"), "先手の時間切れです");
    player.Wait(3);
    EXPECT_TRUE(IsOnlineGameRunning() || Game().gameEnd);
    EXPECT_EQ(LastResults(), "0_1");
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return enemy.results == 1; }));
    // The comebacks reached the hub, which held the player's seat as taken again.
    EXPECT_EQ(server.Sql().Value("SELECT result FROM online_games WHERE generate_id = 'aoi'"), 1);
}

// A hub that hangs with the game still on: the game gives up once its clock allows no more, and so does the
// title's comeback, which leaves the game saved for the next time instead of holding the title.
TEST_F(HubSilence, AHubThatHangsHoldsNeitherTheGameNorTheTitle) {
    Start();
    Play("7776FU3334FU");
    server.hubClockRuns = false;
    standIn->Mute();
    server.Hub().Cut("aoi");
    player.WaitForScene("Title", 180);
    player.WaitUntil([&] { return player.log.Holds("復帰: ハブの応答がないので次の機会に"); }, 120);
    EXPECT_FALSE(OnlineManager::Instance->loadingObject->IsActive());
    EXPECT_FALSE(SaveData::RoomIdSave.isEmpty());
    EXPECT_TRUE(ResumeSequence::InPlay().has_value());
    EXPECT_EQ(LastResults(), "");
    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
}

TEST_F(HubSilence, AJoinWithoutAReplyIsTriedAgain) {
    for (const HubStandIn::Spoiling how : {HubStandIn::Drop, HubStandIn::Garble, HubStandIn::Withhold}) {
        standIn->Spoil(IRoomHub::Join::kId, how);
        const int streams = standIn->Streams();
        player.Tap("online");
        const Room& room = *OnlineManager::Instance->room;
        player.WaitUntil(
            [&] { return standIn->Streams() == streams + 2 && !room.roomMember.RoomId.isEmpty(); }, 60);
        // The hub's lists of the room's members open the waiting game, once or twice: the list that the
        // retried join brings comes over the network, so the game's clock must not run ahead of it.
        TestClock::RunInRealTime([] { return false; }, 1.5);
        player.WaitUntil([] { return !SceneChanger::IsChanging(); });
        EXPECT_EQ(standIn->Spoiled(), 1 + how);
        standIn->Release();
        player.Tap("searching/ok");
        player.Tap("stopWaiting");
        player.WaitForScene("Title");
    }
    // The hub holds nobody else for the next opponent.
    enemy.Join();
    enemy.Sync();
    EXPECT_EQ(enemy.members.size(), 1);
}

// A join given up for another cause than a hub that says it is full or busy leaves the player at the title
// without a word of a busy server: a hub that never answers, then none that listens at the hub's address.
TEST_F(HubSilence, AJoinGivenUpForAnotherCauseSaysNothingOfABusyServer) {
    const auto titles = [&] {
        player.log.Holds("");
        return player.log.lines.filter("強制タイトル").size();
    };
    standIn->Spoil(IRoomHub::Join::kId, HubStandIn::Drop, 1 + Room::RunJoinRetryMax);
    player.Tap("online");
    player.WaitUntil([&] { return titles() == 1; }, 120);
    EXPECT_EQ(player.log.lines.filter("RunJoin Error: the hub gave no reply within 10 s").size(),
              1 + Room::RunJoinRetryMax);

    TestProfile::UseServer(server.Game().Port(), TestProfile::kClosedPort);
    player.WaitUntil([] { return !SceneChanger::IsChanging(); });
    player.Tap("online");
    player.WaitUntil([&] { return titles() == 2; }, 600);
    EXPECT_TRUE(player.log.Holds("Connect: no connection to "));
    player.Wait(1);
    EXPECT_EQ(player.Scene(), "Title");
    EXPECT_FALSE(player.Sees("hubRefused"));
    EXPECT_FALSE(player.Sees("maintenanceDialog"));
}

// The clock leaves no time for another try some seconds before it runs out at the hub: the game waits for the
// hub's end, and the title books the game as the server recorded it rather than trying the silent hub again.
TEST_F(HubSilence, AGameGivenUpBeforeItsClockRunsOutIsBookedOnceItHas) {
    Start();
    Play("7776FU3334FU");
    player.Wait(Server::GameServer::kMoveSeconds - 11);
    standIn->Mute();
    server.Hub().Cut("aoi");
    // The muted hub holds no frame back: frames run no faster than real time, so that the hub hears the
    // game's stream go before the clock runs out there, as it would from a phone.
    ASSERT_TRUE(TestClock::RunInRealTime([&] { return player.Scene() == "Title"; }, 60));
    player.WaitFor("ratingPage", 60);
    EXPECT_FALSE(player.log.Holds("復帰: ハブの応答がないので次の機会に"));
    EXPECT_EQ(LastResults(), "0_3");
}

// A threshold of 0 switches its watch off: neither an echo that does not come nor a hub that has fallen
// silent brings the game back on a new stream.
TEST_F(HubSilence, AThresholdOfZeroSwitchesItsWatchOff) {
    Start();
    Play("7776FU3334FU");
    OnlineGameParameter::FRMoveTe = OnlineGameParameter::FRCheckAlive = 0;
    standIn->Lose(IRoomHub::Act::kId);
    standIn->Mute();
    player.Play("2726FU");
    player.Wait(12);
    EXPECT_FALSE(player.log.Holds("TimeOut"));
    EXPECT_FALSE(player.log.Holds("ForceReconnect info"));
    EXPECT_EQ(player.Moves(), "7776FU3334FU2726FU");
}

using HubSilenceLook = LanguageTest;

// The hub ends the game on time while the player hears nothing from it, though the player's stream still
// stands there: the comeback finds the game over, and the game is booked as the server recorded it, a plain
// loss, and the dialog says so.
TEST_P(HubSilenceLook, AGameThatEndedUnheardIsBookedAsTheServerRecordedIt) {
    OnlineMatch match(OnlineMatch::ThroughAStandIn{}, AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    match.Start();
    match.Play("7776FU3334FU");
    match.standIn->Mute();
    match.server.Hub().Advance(60);
    ASSERT_EQ(match.server.Sql().Value("SELECT result FROM online_games WHERE generate_id = 'aoi'"), 1);
    // The watchdog leaves the silent stream for a new one, whose comeback is heard.
    player.WaitUntil([&] { return player.log.Holds("ForceReconnect info"); }, 30);
    match.standIn->Unmute();
    player.WaitFor("disconnectDialog", 60);
    player.WaitUntil([&] { return match.Game().SettledResult() >= 0; });
    player.WaitFor("ratingPage");
    player.Wait(4);
    EXPECT_FALSE(player.Sees("warningDialog"));
    EXPECT_TRUE(player.Reads(Localization::GetText("result.loss")));
    EXPECT_TRUE(player.Reads(Localization::GetText("online.settledLost")));
    player.Screenshot("settledAsRecorded");
    EXPECT_EQ(LastResults(), "0_1");
    EXPECT_EQ(SaveData::OnlineDisconnectCountNow(), 0);
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
}

TEST_P(HubSilenceLook, TakesBackAMoveMadeWhileAwayAndGivesUpOnceTheClockHasRunOut) {
    OnlineMatch match(OnlineMatch::ThroughAStandIn{}, AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    match.Start();
    match.Play("7776FU3334FU");

    // The first comeback's reply is lost, and meanwhile the player moves.
    match.standIn->Spoil(IRoomHub::Comeback::kId, HubStandIn::Drop);
    const QPointer before = &match.Game();
    match.server.Hub().Cut("aoi");
    player.WaitUntil([] { return OnlineManager::Instance->room->Reconnecting(); });
    player.Play("2726FU");
    EXPECT_EQ(player.Moves(), "7776FU3334FU2726FU");
    player.WaitUntil([&] { return !before && IsOnlineGameRunning(); }, 60);
    EXPECT_EQ(player.Moves(), "7776FU3334FU");
    EXPECT_TRUE(player.Reads(Localization::GetText("online.moveTakenBack")));
    player.Screenshot("moveTakenBack");
    EXPECT_EQ(match.enemy.commands.filter("0,0,").size(), 1);

    // On the next move the hub hangs: the player's clock runs out there, which ends the game, and the game
    // gives up.
    match.Play("2726FU8384FU");
    match.standIn->Mute();
    CutAndLetTheClockRunOut(match);
    player.WaitForScene("Title", 120);
    EXPECT_TRUE(player.log.Holds("Reconnect Error: the hub gave no reply within 10 s"));
    player.WaitFor("ratingPage");
    player.Screenshot("reconnectionFailure");
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return match.enemy.results == 1; }));
    // The comebacks reached the hub, which held the player's seat as taken again: the time ran out, and the
    // player was not away.
    EXPECT_EQ(match.server.Sql().Value("SELECT result FROM online_games WHERE generate_id = 'aoi'"), 1);
    EXPECT_EQ(LastResults(), "0_1");
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 1);
}

// A connection that died without a word: the move's call is lost on the way, and the watchdog, which waits
// for its echo, brings the player back to the game as the hub holds it.
TEST_P(HubSilenceLook, TakesBackAMoveWhoseCallWasLostOnTheWay) {
    OnlineMatch match(OnlineMatch::ThroughAStandIn{}, AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    match.Start();
    match.Play("7776FU3334FU");
    match.standIn->Lose(IRoomHub::Act::kId);
    const QPointer before = &match.Game();
    player.Play("2726FU");
    player.WaitUntil([&] { return !before && IsOnlineGameRunning(); }, 60);
    EXPECT_TRUE(player.log.Holds("TimeOut TeMove"));
    EXPECT_TRUE(player.log.Holds("ForceReconnect info ls send:"));
    EXPECT_EQ(player.Moves(), "7776FU3334FU");
    EXPECT_TRUE(player.Reads(Localization::GetText("online.moveTakenBack")));
    EXPECT_EQ(player.ControlsUnder("connectionNote"), QStringList());
    player.Screenshot("moveTakenBackByTheWatchdog");
    EXPECT_EQ(match.enemy.commands.filter("0,0,").size(), 1);

    // The hub never had it: the same move is played again, and the game goes on.
    match.Play("2726FU8384FU");
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return match.enemy.commands.filter("0,0,").size() == 2; }));
}

// The reply to the first ready is lost: the hub's start of the game brings its clock all the same, and the
// hub's time-out is the one that the player was shown counting down.
TEST_P(HubSilenceLook, KeepsTheHubsClockWhenTheReplyToReadyIsLost) {
    OnlineMatch match(OnlineMatch::ThroughAStandIn{}, AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    match.standIn->Spoil(IRoomHub::Ready::kId, HubStandIn::Drop);
    // The lost reply holds no frame back for the network: until the hub has started the game, frames run
    // no faster than a phone's, so that the ready's bound comes no sooner than it would there.
    match.server.hostSeat = 1;
    match.enemy.Join();
    player.Tap("online");
    ASSERT_TRUE(TestClock::RunInRealTime([&] { return player.Sees("readyFilter"); }, 30));
    match.enemy.Ready();
    ASSERT_TRUE(TestClock::RunInRealTime(IsOnlineGameRunning, 30));
    EXPECT_EQ(match.standIn->Spoiled(), 1);
    EXPECT_EQ(OnlineManager::Instance->DefaultHaveTime, Server::GameServer::kMoveSeconds);

    player.Wait(12);
    EXPECT_NEAR(match.Game().clock->Fill(), 0.6, 0.03);
    player.Screenshot("clockAfterALostReady");
    player.WaitUntil([&] { return player.TextOf("clock/count") == "5"; }, 20);
    // The hub's word of the time-out travels on its own threads, which a loaded machine keeps waiting while
    // unheld frames would race past it.
    ASSERT_TRUE(TestClock::RunInRealTime([&] { return match.Game().gameEnd; }, 30));
    EXPECT_TRUE(match.Game().onlineTimeOutResult);
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return match.enemy.commands.contains("0,1,1"); }));
}

IN_EVERY_LANGUAGE(HubSilenceLook);

// The hub's commands, but not its replies, reach the game late: the test keeps them back for as long as it
// chooses, and while they are on their way no frame runs.
class LateCommands : public OnlineMatch {
public:
    explicit LateCommands(const char* locale = "ja_JP")
        : OnlineMatch(ThroughAStandIn{}, AtTheTitleAs("aoi", locale)) {}

    // The hub's commands that the game has heard so far.
    qsizetype CommandsHeard() {
        player.log.Holds("");
        return player.log.lines.filter("ActionReceive: command = ").size() -
               player.log.lines.filter("ActionReceive: command = なし").size();
    }
    // Plays the first moves as usual, and keeps the hub's commands back from then on.
    void PlayAndHoldCommands(const QString& moves) {
        Play(moves);
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return CommandsHeard() == moves.size() / 6; }));
        standIn->HoldCommands();
    }
    void AwaitHeldCommand() {
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return standIn->HeldCommands() == 1; }));
    }
    // Passes the commands kept back on, and waits in real time until the game has heard them.
    void PassOnCommands() {
        const qsizetype heard = CommandsHeard() + standIn->HeldCommands();
        standIn->PassOnCommands();
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return CommandsHeard() == heard; }));
    }
};

// The hub's commands reach the game 2.5 s late, so that a clock that a command starts on the device runs that
// much behind the hub's. Black's time runs out at the hub, while the player as Black still sees some seconds
// in which to move: the hub, which has ended the game, never takes that move. The end, which the hub
// announces as Black's resignation, is named the time-out that it booked, for the player as Black and as
// White alike.
class ALateHub : public testing::TestWithParam<std::tuple<int, const char*>>, public LateCommands {
public:
    ALateHub() : LateCommands(std::get<1>(GetParam())) {}
};

TEST_P(ALateHub, NamesTheTimeOutThatItBooked) {
    const int side = std::get<0>(GetParam());
    Start(side);
    PlayAndHoldCommands("7776FU3334FU2726FU");
    // White's move starts Black's clock at the hub at once, and on the device as Black 2.5 s later.
    if (side == 0) {
        ASSERT_TRUE(enemy.Play("7776FU3334FU2726FU8384FU"));
    } else {
        // The move goes out in the next frame; the hub relays it before it replies, on the same stream.
        player.Play("8384FU");
        TestClock::RunFrames(2);
    }
    AwaitHeldCommand();
    player.Wait(2.5);
    PassOnCommands();
    player.WaitUntil([&] { return Game().gameTurn() == 4 && !Game().animating && Game().clock->Running(); });

    if (side == 0) {
        // At least 2 s behind the hub's clock.
        player.WaitUntil([&] { return Game().clock->GetRestTime() <= 1.5; }, 40);
        AwaitHeldCommand();
        ASSERT_FALSE(Game().gameEnd);
        player.Play("2625FU");
    } else {
        player.WaitUntil([&] { return standIn->HeldCommands() == 1; }, 40);
    }
    EXPECT_FALSE(server.Hub().IsPlaying("aoi"));
    PassOnCommands();
    player.WaitUntil([&] { return Game().gameEnd; }, 1);

    const std::map<QString, QString> timeOut{
        {"ja_JP", "先手の時間切れです"}, {"en_US", "Black Time out."}, {"zh_CN", "先手时间到"}};
    EXPECT_EQ(player.TextOf("endText"), timeOut.at(std::get<1>(GetParam())));
    EXPECT_EQ(Game().result->ResultSprite(),
              "brush/" + Localization::GetText(side == 0 ? "result.loss" : "result.win"));
    player.Screenshot(side == 0 ? "lateHubTimeOutLost" : "lateHubTimeOutWon");
    EXPECT_EQ(LastResults(), side == 0 ? "0_1" : "0_0");
    EXPECT_EQ(server.Sql().Value("SELECT result FROM online_games WHERE generate_id = 'aoi'"),
              side == 0 ? 1 : 0);
    EXPECT_EQ(server.Sql().Value("SELECT play_count FROM online_games WHERE generate_id = 'aoi'"), 4);
}

INSTANTIATE_TEST_SUITE_P(Sides, ALateHub,
                         testing::Combine(testing::Values(0, 1), testing::Values("ja_JP", "en_US", "zh_CN")),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param) == 0 ? "TheLoser" : "TheWinner") +
                                    std::string(std::get<1>(test.param), 2);
                         });

struct LateHub : testing::Test, LateCommands {};

// Black resigns in the last seconds of its move, and the word comes so late that the player as White sees
// less than a second left: the hub booked a resignation, and the screen names one.
TEST_F(LateHub, NamesAResignationInTheLastSecondsAResignation) {
    Start(1);
    PlayAndHoldCommands("7776FU3334FU2726FU8384FU");
    player.WaitUntil([&] { return Game().clock->GetRestTime() <= 2.5; }, 40);
    ASSERT_TRUE(enemy.Act("0,1,"));
    AwaitHeldCommand();
    player.Wait(2);
    PassOnCommands();
    player.WaitUntil([&] { return Game().gameEnd; }, 1);
    EXPECT_EQ(player.TextOf("endText"), "先手が投了しました");
    EXPECT_EQ(LastResults(), "0_0");
}

}  // namespace
