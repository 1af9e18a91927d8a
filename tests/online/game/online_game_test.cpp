/*
 * Plays online games from the title to the result against a scripted opponent on a hub and server
 * of the test's own. Typically Start seats both sides, Play makes the moves of both, a cause then
 * ends or breaks the game, and the checks read the screen, SaveData, the log and the server's
 * tables. Two kinds of waiting go together: player.Wait and WaitUntil run the game's clock, while
 * TestClock::AwaitInRealTime waits for what the hub's or other threads do. Server settings are put
 * in place before the step that reads them, so their order in a test matters.
 */
#include <QTcpSocket>
#include <condition_variable>
#include <mutex>

#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/server_save.h"
#include "platform/http.h"
#include "platform/log.h"
#include "tests/support/online_match.h"
#include "tests/support/phone_sheets.h"

namespace {

// The steps that several tests share. Call Game() anew after a comeback: the scene is replaced,
// and a reference kept from before it would dangle.
struct OnlineGame : testing::Test, OnlineMatch {
    // Confirms the dialog but does not wait for gameEnd; a test that depends on the end calls
    // AwaitEnd next.
    void Resign() {
        player.Tap("resign");
        player.Tap("resignDialog/yes");
    }
    void AwaitEnd() {
        // The bound has to outlast a whole move's clock: in TheHubEndsItOnTime below, the clock
        // still shows 2 after 29 s.
        player.WaitUntil([&] { return Game().gameEnd; }, 40);
    }
    void AwaitCommand(const QString& command) {
        // Compares whole commands, not parts of them, so the content must be spelt out in full. A
        // command heard before the call ends the wait too.
        player.WaitUntil([&] { return enemy.commands.contains(command); });
    }
    // Runs `cause`, and waits until the scene has been opened anew with the game restored.
    void ComeBackAfter(const std::function<void()>& cause) {
        // Taken before the cause runs, as the game may be gone afterwards. The QPointer turns null
        // once the old game is destroyed.
        const QPointer before = &Game();
        cause();
        // Both conditions are needed: IsOnlineGameRunning alone could be true of the old game, and
        // a null pointer alone says only that the old scene has gone, not that the new one is
        // ready.
        player.WaitUntil([&] { return !before && IsOnlineGameRunning(); });
    }
    // Hands the game a command as though the hub had sent it.
    void Inject(const QString& command) {
        // Emits the room's own signal, so that neither the hub nor the opponent learns of the
        // command, and their view of the game stays as it was.
        emit OnlineManager::Instance->room->actReceived({enemy.members, {command}});
        player.Wait(0.2);
    }
    // Gives the booked games with the latest last, parted by spaces. The number after the
    // underscore is the result: "0_1 0_0" is a loss followed by a win.
    static QString LastResults() {
        return SaveData::OnlineBattleLog.Get().split(',', Qt::SkipEmptyParts).join(' ');
    }
};

// From the title through the lobby's friend room to the end of a quick game.
void PlayAFriendGame(OnlineMatch& match) {
    // The opponent is already waiting under the key when the player enters it, so that the
    // player's join completes the room and AwaitStart has a game to wait for.
    match.enemy.Join("matsu");
    match.player.Tap("play");
    match.player.Tap("onlineTab");
    match.player.Tap("join");
    match.player.Type("joinDialog/key", "matsu");
    match.player.Tap("joinDialog/enter");
    match.AwaitStart();
    // These moves end the game by themselves, so callers go on from a finished game without a
    // resignation.
    match.Play(kQuickMate);
}

TEST_F(OnlineGame, AWaitingPlayerPractisesUntilMatched) {
    player.Tap("online");
    player.WaitForScene("OnlineGame");
    player.Tap("searching/ok");
    // Until an opponent is found the far seat belongs to a computer player, which answers on the
    // device.
    EXPECT_EQ(Game().playerTypes[1], PlayerType::Cpu8);
    player.Play("7776FU");
    // Turn 2 is the player's own move and the computer's reply.
    player.WaitUntil([&] { return Game().gameTurn() == 2; });

    enemy.Join();
    player.WaitFor("matchFound");
    AwaitStart();
    // The practice moves must not leak into the match: the board starts empty, and the next moves
    // are played from the opening position.
    EXPECT_EQ(player.Moves(), "");
    EXPECT_EQ(player.TextOf("farSeat/name"), "ren");
    Play("2726FU8384FU");
}

TEST_F(OnlineGame, AWaitingPlayerUndoesByTicketAndThenByVideo) {
    // Exactly one ticket: the first undo uses it up, so that the second has to offer the video.
    SaveData::HitHaveKey.Set(1);
    player.Tap("online");
    player.Tap("searching/ok");
    // Read beforehand, so that the check below holds whatever the day's allowance is.
    const int videosLeft = ServerSave::ServerVideoMattaOneDay.Get();
    for (const QString offer : {"ticketOffer", "videoOffer"}) {
        player.Play("7776FU");
        player.WaitForTurn();
        player.Tap("undo");
        player.Tap(offer + "/yes");
        if (offer == "videoOffer") WatchVideo(player);
        // An undo takes back the computer's reply together with the player's move, hence turn 0
        // and not 1. The animation has to end as well, before the next round moves a piece.
        player.WaitUntil([&] { return Game().gameTurn() == 0 && !Game().animating; });
    }
    EXPECT_EQ(SaveData::HitHaveKey.Get(), 0);
    EXPECT_EQ(ServerSave::ServerVideoMattaOneDay.Get(), videosLeft - 1);
    // Neither undo costs the player the place in the queue.
    EXPECT_TRUE(OnlineManager::IsWaiting());
}

TEST_F(OnlineGame, AWaitingPlayerWhoLeavesIsMatchedWithNobody) {
    player.Tap("online");
    player.Tap("searching/ok");
    player.Tap("stopWaiting");
    player.WaitForScene("Title");
    EXPECT_FALSE(OnlineManager::IsWaiting());
    // Had the hub kept the player's seat after the leaving, this join would be paired with it and
    // the opponent would count two members instead of one.
    enemy.Join();
    enemy.Sync();
    EXPECT_EQ(enemy.members.size(), 1);
}

TEST_F(OnlineGame, GreetsResignsAndPlaysARematch) {
    // The player is White here, side 1, and the opponent Black, side 0.
    Start(1);
    player.Tap("talk/greeting0");
    // A command reads side, kind, content. The kinds used in these tests are 0 for a move, 1 for a
    // resignation, 2 for a rematch and 3 for a greeting, so this is White's greeting 0.
    AwaitCommand("1,3,0");
    enemy.Act("0,3,77");
    player.WaitFor("enemyBubble");
    EXPECT_EQ(player.TextOf("enemyBubble"), "よろしくお願いします");
    Play("7776FU3334FU");
    Resign();
    // A loss costs 16: the player starts from 250, the figure that a friend game leaves unchanged
    // below, and 250 - 16 = 234.
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
    // The booked game leaves no room to come back to, in memory or in the store that the next start reads.
    EXPECT_EQ(SaveData::RoomIdSave, "");
    SaveData::LoadRoomdIdSave();
    EXPECT_EQ(SaveData::RoomIdSave, "");
    SkipToResult();

    // The opponent asks first, so the player's tap on the rematch is the second agreement and the
    // game starts. The sides stay as they were: the opponent opens as Black again and resigns as
    // side 0.
    enemy.Act("0,2,1");
    player.WaitFor("enemyPopUp");
    player.Tap("rematch");
    AwaitStart();
    EXPECT_EQ(SaveData::RoomIdSave, enemy.member.RoomId) << "the rematch is a game of the room";
    Play("2726FU");
    enemy.Act("0,1,");
    AwaitEnd();
    EXPECT_EQ(player.TextOf("endText"), "先手が投了しました");
    EXPECT_EQ(LastResults(), "0_1 0_0");
    // The record of the moves picks out the rematch's row. Its id is the room's id with the number
    // of the game in that room, here the second.
    EXPECT_EQ(server.Sql().Value("SELECT play_id FROM online_games WHERE kifu = '2726FU'"),
              enemy.member.RoomId + "_2");
    // The number moves on as soon as a game has ended, before anybody agrees to another one.
    EXPECT_EQ(OnlineManager::Instance->PlayId(), enemy.member.RoomId + "_3") << "a rematch's";

    SkipToResult();
    player.Tap("review");
    player.WaitForScene("KansouGame");
    // Going to the review gives up the room, so that there is nothing to come back to at the next
    // start.
    EXPECT_FALSE(OnlineManager::IsMatching());
    EXPECT_EQ(SaveData::RoomIdSave, "");
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return enemy.results == 1; }));
}

TEST_F(OnlineGame, TheHubEndsItOnTimeAndAnotherOpponentCanFollow) {
    Start();
    Play("7776FU");
    // After 7776FU it is the opponent's turn, so with the opponent gone nobody can move and only
    // the hub's clock is left to end the game.
    enemy.Disconnect();
    player.Wait(29);
    // A departed opponent does not end the game early: the rest of the move's time still runs, as
    // the opponent could come back.
    EXPECT_FALSE(Game().gameEnd);
    EXPECT_EQ(player.TextOf("clock/count"), "2");
    AwaitEnd();
    EXPECT_EQ(player.TextOf("endText"), "後手の時間切れです");
    // The notice that the opponent has left comes some time after the end, and takes the offer of
    // a rematch with it.
    player.Wait(10);
    EXPECT_TRUE(player.Reads("相手は退室しました"));
    EXPECT_FALSE(player.Sees("rematch"));

    player.Tap("another");
    player.WaitFor("searching");
    enemy.Join();
    AwaitStart();
    // An opponent who leaves is an ordinary course of events, not an error to report to the
    // server.
    EXPECT_EQ(server.Forms("ErrorCode/InsertErrorCode").size(), 0);
}

TEST_F(OnlineGame, ARoomThatHasEndedIsCheckedNoMore) {
    Start();
    Play("7776FU");
    Resign();
    AwaitEnd();
    // The opponent leaves only after the end, so what the check of the room meets is a game
    // already over.
    enemy.Disconnect();
    player.WaitUntil([&] { return player.log.Holds("GameEnd"); });
    player.Wait(20);
    EXPECT_EQ(player.log.lines.filter("CheckAlive = false").size(), 1);
    EXPECT_TRUE(player.Reads("相手は退室しました"));
}

TEST_F(OnlineGame, OnesOwnConnectionLostAfterTheGameIsNoOpponentLeaving) {
    Start();
    Play("7776FU");
    Resign();
    AwaitEnd();
    SkipToResult();
    // The rematch is asked for before the cut, so that its dialog is open and waiting when the
    // connection goes.
    player.Tap("rematch");
    EXPECT_TRUE(player.Sees("rematchDialog"));
    server.Hub().Cut("aoi");
    // The log line says that the result screen does not reconnect. The seconds after it give a
    // mistaken notice about the opponent time to appear.
    player.WaitUntil([&] { return player.log.Holds("Reconnect: リザルト画面なので再接続しない"); });
    player.Wait(3);
    EXPECT_FALSE(player.Reads("相手は退室しました"));
    // No rematch can be agreed without a connection: its wait ends, and the screen says why.
    EXPECT_FALSE(player.Sees("rematchDialog"));
    EXPECT_FALSE(player.Sees("rematch"));
    EXPECT_TRUE(player.Reads("通信が切れたため、再戦はできません"));
    // What needs no connection to the opponent stays on offer.
    EXPECT_TRUE(player.Sees("review") && player.Sees("title"));
}

TEST_F(OnlineGame, FriendsMeetByTheirKeyAndChangeNoRating) {
    PlayAFriendGame(*this);
    EXPECT_TRUE(Game().gameEnd);
    player.Tap("skip");
    // A friend game skips the page of the rating altogether; the two checks below show that it is
    // not counted either.
    EXPECT_FALSE(player.Sees("ratingPage"));
    EXPECT_EQ(SaveData::OnlineRate.Get(), 250);
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 0);
}

// The taps from the result of a friend game back to the lobby, whose next search must then be a random one.
class FromAFriendGame : public testing::TestWithParam<QStringList>, public OnlineMatch {};

TEST_P(FromAFriendGame, TheLobbyIsBackInRandomMode) {
    PlayAFriendGame(*this);
    SkipToResult();
    for (const QString& button : GetParam()) {
        // The game resumed from the review may have the other side to move, and the player resigns
        // on the player's own turn.
        if (button == "resign") player.WaitForTurn();
        player.Tap(button);
    }
    player.WaitForScene("NormalTikyokuSetup");
    // Both are static members that outlast the scenes. Left set, they would turn the next search
    // from the lobby into one for the friend's room.
    EXPECT_EQ(std::pair(LobbyLink::FriendMode, LobbyLink::FriendPassword), std::pair(false, QString()));
}

// Goes one move back in the review, plays on from there, resigns that game and returns to the
// set-up. It is appended to both ways of reaching the review's buttons.
const QStringList kPlayOn{"previous", "resume",           "resumeDialog/yes",
                          "resign",   "resignDialog/yes", "result/setup"};
INSTANTIATE_TEST_SUITE_P(By, FromAFriendGame,
                         testing::Values(QStringList{"review", "leave"}, QStringList{"review"} + kPlayOn,
                                         QStringList{"tags"} + kPlayOn));

TEST_F(OnlineGame, ACutStreamComesBackToThePositionAndTheTimeLeft) {
    Start();
    Play("7776FU3334FU8822UM");
    // The order matters: the player is cut off first, so that the opponent's move and the 10 s
    // that follow it at the hub pass unheard. The wait for Reconnecting makes sure that the loss
    // has been noticed before frames run on. A failed ASSERT leaves only the lambda, and the wait
    // for the new scene still follows.
    ComeBackAfter([&] {
        server.Hub().Cut("aoi");
        enemy.Play("7776FU3334FU8822UM3122GI");
        server.Hub().Advance(10);
        ASSERT_TRUE(TestClock::AwaitInRealTime([] { return OnlineManager::Instance->room->Reconnecting(); }));
    });
    EXPECT_EQ(player.Moves(), "7776FU3334FU8822UM3122GI");
    // The opponent's repeated ready brings the hub's own figures, against which the restored clock
    // is measured.
    const std::optional<ServiceDefinition::KyokuInit> hubs = enemy.Ready();
    ASSERT_TRUE(hubs);
    EXPECT_NEAR(Game().clock->GetRestTime(), hubs->OnePlayUseHaveTime, 0.3);
    // At least 10 s of Black's move are gone at the hub. A clock begun afresh on the device would
    // show more than 20.
    EXPECT_LT(Game().clock->GetRestTime(), 20);
    EXPECT_TRUE(player.Reads("あなたの手番です"));
    // The bishop dropped here was captured by 8822UM before the cut, so the move is possible only
    // if the pieces in hand were restored. In its command the 5 is the number of the move.
    Play("0045KA");
    AwaitCommand("0,0,00560#6#5#0");
}

TEST_F(OnlineGame, AComebackKeepsTheOpeningsAndCountsNothingTwice) {
    Start(1);
    // Nine moves, the last one Black's, so that the player as White is to move when the stream is
    // cut.
    Play("7776FU3334FU2726FU4344FU2625FU8242HI2524FU2324FU2824HI");
    const std::vector<int> openings = Game().statistics.senkeiUsedIDList;
    ASSERT_FALSE(openings.empty());
    ComeBackAfter([&] { server.Hub().Cut("aoi"); });
    EXPECT_EQ(Game().statistics.senkeiUsedIDList, openings);
    // The replay of the restored moves must not announce the opening a second time.
    EXPECT_FALSE(player.Sees("opening"));

    Play("9394FU");
    // Counted once although the moves that make up the opening ran twice, in the game and in its
    // restoring.
    EXPECT_EQ(SaveData::SenkeiCountLoad(openings.front()), 1);
    EXPECT_EQ(SaveData::OnlineHishaSuziLoad(SaveData::Sikenbisha), 1);
    // White's own moves are 3334FU, 4344FU, 8242HI, 2324FU and 9394FU, which makes 5. Counting the
    // first four again at the comeback would give 9.
    EXPECT_EQ(SaveData::OnlineTotleKomaUseCount.Get(), 5);
}

TEST_F(OnlineGame, RestoredMovesThatBreakTheRulesAreNotReplayed) {
    Start();
    OnlineManager& manager = *OnlineManager::Instance;
    const std::optional<ServiceDefinition::KyokuInit> hubs = enemy.Ready();
    ASSERT_TRUE(hubs);
    // A copy of the hub's true reply, so that the moves to restore are the only thing that differs
    // from case to case.
    ServiceDefinition::KyokuInit forged = *hubs;
    // Takes the place of the hub's own reply, which then finds nothing left to restore.
    QObject::connect(manager.room, &Room::cameBack, manager.room,
                     [&] { emit manager.room->readied(forged); });
    // In turn: two legal moves, a pawn that jumps two squares, a text that breaks off within the
    // second move, and a king dropped from the hand. It is all or nothing: in the second case
    // 7776FU by itself is legal, and still it is not replayed.
    for (const auto& [restored, replayed] : {std::pair{"7776FU3334FU", "7776FU3334FU"},
                                             {"7776FU3335FU", ""},
                                             {"7776FU33", ""},
                                             {"0099OU", ""}}) {
        // Set before the comeback, as the connected lambda holds forged by reference and sends
        // whatever is in it when the room has come back.
        forged.ReproductionKyokuData = restored;
        ComeBackAfter([&] { manager.ComebackButton(); });
        EXPECT_EQ(player.Moves(), replayed) << restored;
    }
}

TEST_F(OnlineGame, AReadyReplyWithoutContentChangesNothing) {
    Start();
    OnlineManager& manager = *OnlineManager::Instance;
    // Kept from before the reply, which carries no times: taken over, it would leave the player
    // without any time to move.
    const float budget = manager.DefaultHaveTime;
    // A reply decoded from an empty array: no members, no times, no moves.
    emit manager.room->readied({});
    player.Wait(0.5);
    EXPECT_TRUE(player.log.Holds("初期化情報が空"));
    EXPECT_EQ(manager.DefaultHaveTime, budget);
    EXPECT_TRUE(IsOnlineGameRunning());
}

TEST_F(OnlineGame, AComebackWithoutAHubServerGoesToTheTitleAtOnce) {
    Start();
    // Cleared before the cut, so that the comeback finds no address to call and gives up at once
    // instead of trying until its bound.
    OnlineManager::Instance->room->hostUrl.clear();
    server.Hub().Cut("aoi");
    player.WaitForScene("Title");
    EXPECT_TRUE(player.log.Holds("string.IsNullOrEmpty(hostUrl)"));
}

TEST_F(OnlineGame, AChannelLetGoOfIsClosedOnceItHasStoodReadyForFourSeconds) {
    Start();
    // The closing thread waits between its checks only as far as the test lets it, one check at a time.
    struct Pace {
        // Shared by the test and the closing thread, which is why the lambda holds it through a
        // shared_ptr and the counters are touched only under the mutex. It uses
        // condition_variable_any because that is the kind whose wait takes a stop token.
        std::mutex mutex;
        std::condition_variable_any moved;
        int waits = 0, allowed = 0;
    };
    const auto pace = std::make_shared<Pace>();
    Room& room = *OnlineManager::Instance->room;
    // Replaces the real pause between two checks. Each call takes the next number, tells the test
    // that it has arrived, and sleeps until that number is allowed.
    room.waitBetweenClosingChecks = [pace](std::stop_token stop) {
        std::unique_lock lock(pace->mutex);
        const int wait = ++pace->waits;
        pace->moved.notify_all();
        // Gives true once this wait is allowed, and false if a stop is asked for first, as the
        // wait returns the state of its condition.
        return pace->moved.wait(lock, stop, [&] { return pace->allowed >= wait; });
    };
    const auto waits = [&] {
        const std::scoped_lock lock(pace->mutex);
        return pace->waits;
    };
    const auto closed = [&] { return player.log.Holds("ShutdownEnd"); };
    ASSERT_FALSE(closed());

    room.Shutdown(2);
    // Ready at each check: the fifth closes it, after four waits of a second.
    for (int check = 1; check <= 4; ++check) {
        // The closing runs on its own thread, which the frames of the game do not drive, hence
        // real time.
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return waits() == check; }, 10)) << check;
        // Checked while the thread is held in its wait, so that the answer cannot depend on which
        // of the two threads is faster.
        EXPECT_FALSE(closed()) << check;
        const std::scoped_lock lock(pace->mutex);
        // Lets exactly one wait pass: with allowed at 2 the second returns, while the third will
        // block until the next round.
        pace->allowed = check;
        pace->moved.notify_all();
    }
    EXPECT_TRUE(TestClock::AwaitInRealTime(closed, 10));
    // Still four: the fifth check closes the channel without waiting again.
    EXPECT_EQ(waits(), 4);
}

TEST_F(OnlineGame, LosingTheNetworkIsLoggedAndReconnects) {
    Start();
    // Atomic because a listener may be called from whichever thread writes the log. It is declared
    // before the listening, and so outlives it.
    std::atomic<bool> logged = false;
    const auto listening = Log::Listen([&](Log::Level, const QString& line) {
        if (line == "Wifi→未接続") logged = true;
    });
    // Only the report of the network is changed; the hub stays reachable, and so the game can come
    // back.
    ComeBackAfter([] { Http::SetReachable(false); });
    // Takes the override back, which would otherwise go on into later tests.
    Http::SetReachable(std::nullopt);
    EXPECT_TRUE(logged);
}

// The winner's drawer of the event opens over the steps after the game: the rating waits under it, and then
// shows for its time as the loser's does.
TEST_F(OnlineGame, TheWinnerSeesTheRatingOnceTheEventsDrawerHasClosed) {
    server.StartEvent();
    // The event begins after the title has been opened, so the title is opened once more to learn
    // of it.
    SceneChanger::SceneChangeStart("Title");
    player.WaitForScene("Title");
    player.Wait(1);
    ASSERT_TRUE(CurrentEvent::UserEventNow());
    player.Tap("eventDescription/ok");
    Start();
    Play("7776FU3334FU");
    // White, the opponent, resigns: the drawer is for the winner.
    enemy.Act("1,1,");
    AwaitEnd();
    player.WaitFor("eventBox", 10);
    player.Wait(10);
    // Ten seconds would be enough for the rating to come and go, had it not waited for the drawer.
    EXPECT_FALSE(Game().resultSteps->rankPage->IsActive());
    player.Tap("EventItemBox 1");
    player.Tap("eventReward/ok");
    player.WaitFor("ratingPage", 5);
    // The page still stands after 3.5 s and is gone after 4.5 s, counted from when it opened and
    // not from the end of the game.
    player.Wait(3.5);
    EXPECT_TRUE(player.Sees("ratingPage"));
    EXPECT_TRUE(player.TextOf("ratingPage/bonus").endsWith("+200"));
    player.Wait(1);
    EXPECT_FALSE(player.Sees("ratingPage"));
}

TEST_F(OnlineGame, ComingBackAfterTheEndBooksOneLoss) {
    Start();
    server.Hub().Cut("aoi");
    // Black, who is cut off, is to move. The 60 s pass at the hub at once, so the comeback finds a
    // game that the player has already lost.
    server.Hub().Advance(60);
    player.WaitFor("warningDialog");
    player.WaitFor("ratingPage");
    // Pausing after the end must leave nothing behind as an interrupted game, since this one is
    // booked already.
    player.Game().SetPaused(true);
    EXPECT_EQ(SaveData::GamePauseOnline.Get(), "");
    player.Game().SetPaused(false);
    player.Wait(4);
    player.Tap("warningDialog/ok");
    player.Tap("disconnectDialog/ok");
    player.WaitForScene("Title");
    player.Wait(1);
    // One entry only, and it ends in 3 and not in the 1 of a resignation. The rating falls by the
    // same 16.
    EXPECT_EQ(LastResults(), "0_3");
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
}

TEST_F(OnlineGame, ComingBackAfterTheOpponentsTimeRanOutBooksTheWinThatTheServerRecorded) {
    Start();
    // This move hands the turn to White, so that the time that runs out while the player is away
    // is the opponent's. Without it the same steps end in the loss of the test above.
    Play("7776FU");
    server.Hub().Cut("aoi");
    server.Hub().Advance(60);
    player.WaitFor("ratingPage");
    player.Wait(4);
    EXPECT_FALSE(player.Sees("warningDialog"));
    EXPECT_TRUE(player.Reads("勝利"));
    EXPECT_TRUE(player.Reads("中断した対局は、あなたの勝ちでした。"));
    player.Tap("disconnectDialog/ok");
    player.WaitForScene("Title");
    player.Wait(1);
    EXPECT_EQ(LastResults(), "0_0");
    // 250 at the start, 16 for the win and a bonus of 200 make 466.
    EXPECT_EQ(SaveData::OnlineRate.Get(), 466);
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 1);
}

TEST_F(OnlineGame, TheWatchdogReconnectsWhenTheHubFallsSilent) {
    Start();
    Play("7776FU");
    // Stopping the hub's clock leaves the stream open but silent. Nothing reports a lost
    // connection, so only the game's own watch over the silence can bring it back.
    ComeBackAfter([&] { server.hubClockRuns = false; });
    EXPECT_EQ(player.Moves(), "7776FU");
    EXPECT_EQ(server.LastField("ErrorCode/InsertErrorCode", "int1"), "1");
}

TEST_F(OnlineGame, CommandsThatDoNotFitChangeNoBoard) {
    Start();
    Play("7776FU3334FU");
    // Stays set only as long as no new scene is opened, which tells a command passed over from one
    // that makes the game come back.
    const QPointer game = &Game();
    // The number after the second # is that of the move. Two moves are on the board, so the first
    // of these repeats move 2. Others name a side that does not exist or an unknown kind, or hold
    // no readable move, or bring a move in the player's own name.
    for (const char* passedOver :
         {"1,0,77670#17#2#0", "7,1,", "-1,2,1", "1,0,x", "", "1,9,", "0,0,38480#1#3#0"})
        Inject(passedOver);
    EXPECT_TRUE(game && !game->gameEnd && game->gameTurn() == 2);

    // The number 3 is the one due, but the third move is Black's and the command is White's. The
    // boards no longer agree, so the game fetches the hub's.
    ComeBackAfter([&] { Inject("1,0,72620#17#3#0"); });  // out of turn
    Play("2726FU");
    // Three moves are on the board and move 4 is due from White: 1,0,72620#17#5#0, for one, skips
    // a number. After each comeback the position is the hub's again, so that the next case starts
    // from the same three moves.
    for (const char* wrong :
         {"1", "1,0,72520#17#4#0", "1,0,72620#17#5#0", "1,0,00990#99#4#0", "1,0,72620#17#4#1"}) {
        ComeBackAfter([&] { Inject(wrong); });
        EXPECT_EQ(player.Moves(), "7776FU3334FU2726FU") << wrong;
    }
    // None of these comebacks is booked as a game.
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 0);
}

TEST_F(OnlineGame, AMoveIsNotReplacedByTheNextCommandOfItsFrame) {
    Start();
    OnlineManager& manager = *OnlineManager::Instance;
    // No frame runs between these calls, so all three commands wait for the same one.
    manager.SetMove(Te("7776FU", 0), 1);
    manager.SetGreeting(1);
    manager.SetGreeting(2);
    AwaitCommand("0,3,2");
    // The move goes out first and intact. Of the two greetings the later replaces the earlier,
    // which reaches nobody.
    EXPECT_EQ(enemy.commands.join(' '), "0,0,33430#1#1#0 0,3,2");
}

TEST_F(OnlineGame, AnOpponentWhoNeverGetsReadyCostsNothing) {
    // Joins but does not send its ready, so the game cannot start.
    enemy.Join();
    player.Tap("online");
    player.WaitFor("readyFilter");
    player.WaitForScene("Title", 13);
    player.Wait(1);
    // Without a start there is no game to resume and none to count.
    EXPECT_EQ(SaveData::RoomIdSave, "");
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 0);
}

TEST_F(OnlineGame, TheServersRefusalsAreExplained) {
    server.Sql().Run("UPDATE general_settings SET int2 = 1, string1 = 'closed until noon' WHERE id = 8");
    player.Tap("online");
    player.WaitFor("maintenanceDialog");
    EXPECT_TRUE(player.Reads("closed until noon"));
    player.Tap("maintenanceDialog/ok");

    // The maintenance set above still stands, so the offer of the update takes precedence over it.
    server.Sql().Run("UPDATE general_settings SET int1 = 17 WHERE id = 8");
    player.Tap("online");
    player.Tap("updateDialog/no");

    // No reply at all opens the same dialog as the maintenance, with a text of its own in place of
    // the server's.
    server.Stop();
    player.Tap("online");
    player.WaitFor("maintenanceDialog");
    EXPECT_TRUE(player.Reads("サーバーに接続できませんでした"));
    player.Tap("maintenanceDialog/ok");

    // A cause that has no row is only logged.
    OnlineManager::Instance->ServerErrorDialog(0, false);
    player.Wait(0.5);
    EXPECT_TRUE(player.log.Holds("チェック失敗: null"));
    EXPECT_FALSE(player.Sees("maintenanceDialog"));
    EXPECT_FALSE(player.Sees("updateDialog"));
}

// Strangers hold every connection that the hub's door lets one address have: the door closes the player's at
// once, again and again, and the player is told so at the title, as of a refused stream.
TEST_F(OnlineGame, APlayerWhomTheHubsDoorTurnsAwayIsToldSo) {
    // Owned here so that the connections stay open, and the address full, until the test ends.
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int connection = 0; connection < Server::HubDoor::Limits{}.mostFromOneAddress; ++connection) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost("127.0.0.1", server.Hub().Port());
        // The opening words of an HTTP/2 client. The hub answers them, which the wait below takes
        // as the sign that a connection was let in.
        crowd.back()->write("PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n");
    }
    // connectToHost only begins to connect. Without this wait the player could still slip in
    // before the crowd has filled the places.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] {
        return std::ranges::all_of(crowd, [](const auto& socket) { return socket->bytesAvailable() > 0; });
    }));
    player.Tap("online");
    player.WaitFor("hubRefused", 2 * Room::kDoorCheckSeconds);
    EXPECT_EQ(player.Scene(), "Title");
    EXPECT_TRUE(player.log.Holds("Connect: the hub turns the connection away"));
    player.Tap("hubRefused/ok");
    EXPECT_FALSE(player.Sees("matching"));
}

TEST_F(OnlineGame, MatchingAgainstADeadHubCanBeCancelled) {
    TestProfile::UseServer(server.Game().Port(), TestProfile::kClosedPort);
    ServerSave::OnlineMatchingForceEscapeTime.Set(5);
    player.Tap("online");
    player.Wait(4);
    // The button comes only after the 5 s set above, so at 4 s it is still missing; the tap below
    // waits for it.
    EXPECT_FALSE(player.Sees("matching/cancel"));
    player.Tap("matching/cancel");
    EXPECT_FALSE(player.Sees("matching"));
}

// Starts with the densho allowed from the third move: the setting counts the moves that must lie
// behind, and it is made before Start so that the game begins with it.
struct Densho : OnlineGame {
    Densho() {
        ServerSave::DenshoEnableTurn.Set(2);
        Start();
    }
    void Use() {
        player.Tap("densho");
        player.Tap("denshoDialog/use");
    }
    // The squares that show any mark of the densho; an empty list means that none does.
    QStringList Marks() {
        return player.SquaresWhere(
            [](const PanelNode& square) { return square.DenshoMarkShown() != PanelNode::NoDensho; });
    }
    void AwaitMarks() {
        // Marks may come later than the tap or the move that calls for them, so tests wait for
        // them.
        player.WaitUntil([&] { return !Marks().isEmpty(); });
    }
};

TEST_F(Densho, MarksFiveOwnTurnsAlsoAcrossAComeback) {
    // Tapped before the first move, which is too early: the note appears and the densho is kept.
    player.Tap("densho");
    EXPECT_TRUE(player.Reads("電将は3手目から使用可能です"));
    Play("1716FU1314FU");
    Use();
    // The report of its use names the opponent, whom the hub knows and the game does not.
    const auto opponent = [&] {
        return server.Sql()
            .Value(
                "SELECT fields ->> 'generate_id_enemy' FROM reports WHERE action = "
                "'GameHistory/InsertDenshoUseHistory'")
            .toString();
    };
    // The report travels on its own, so it has to arrive before its fields are read.
    player.WaitUntil([&] { return !server.Forms("GameHistory/InsertDenshoUseHistory").isEmpty(); });
    EXPECT_EQ(opponent(), "ren");
    // Each entry is an own move and the reply to it, five own moves in all, which is as long as
    // the marks last.
    for (const char* moves :
         {"9796FU9394FU", "2726FU8384FU", "2625FU8485FU", "6978KI4132KI", "3938GI7172GI"}) {
        AwaitMarks();
        EXPECT_TRUE(player.Sees("denshoLight"));
        // Two moves precede the loop and each round adds two, so turn 6 is the start of the third
        // round: the comeback falls in the middle, and the count of marked turns has to go on from
        // there.
        if (Game().gameTurn() == 6) ComeBackAfter([&] { server.Hub().Cut("aoi"); });
        // The new scene starts with a fresh board, on which the marks have to appear again before
        // the next move.
        AwaitMarks();
        Play(moves);
    }
    // The light closes with the count of densho left, and the closing ends by itself.
    player.WaitFor("denshoClosing");
    EXPECT_FALSE(player.Sees("denshoLight"));
    EXPECT_EQ(player.TextOf("denshoClosing/count"), "x0");
    player.Wait(1.3);
    EXPECT_FALSE(player.Sees("denshoClosing"));
    EXPECT_EQ(Marks(), QStringList());
    EXPECT_EQ(player.TextOf("denshoCount"), "電将 x0");
    Resign();
    EXPECT_EQ(SaveData::Densho.Get(), 0);
}

TEST_F(Densho, IsGivenBackUnlessItHelpedToWin) {
    struct Case {
        const char* moves;
        int loser, heldAfter;
    };
    // Used but followed by no own move, it did not help and comes back even after a win. After a
    // move and a loss it comes back as well. Only a move and a win use it up. The order matters:
    // each game needs the densho that the one before gave back.
    for (const Case& game : {Case{"", 1, 1}, Case{"2726FU", 0, 1}, Case{"2726FU", 1, 0}}) {
        Play("1716FU1314FU");
        Use();
        // It is taken at the moment of use, and the settlement after the end decides whether it
        // returns.
        EXPECT_EQ(SaveData::Densho.Get(), 0);
        player.Wait(0.5);
        Play(game.moves);
        game.loser == 0 ? Resign() : void(enemy.Act("1,1,"));
        AwaitEnd();
        EXPECT_EQ(SaveData::Densho.Get(), game.heldAfter) << game.moves << game.loser;
        SkipToResult();
        enemy.Act("1,2,1");
        player.Tap("rematch");
        // Runs after the last case too, so a fourth game is under way when the loop ends; the
        // purchase below takes place in it.
        AwaitStart();
    }
    // Each use and each give-back names its own game as the hub files it, the room's first, second and third.
    const auto reported = [&](int useType) {
        // The use type is 1 for a use and 2 for a give-back.
        return server.Sql()
            .Value(
                "SELECT group_concat(fields ->> 'play_id', ' ') FROM reports WHERE action = "
                "'GameHistory/InsertDenshoUseHistory' AND CAST(fields ->> 'use_type' AS INTEGER) = ?",
                {useType})
            .toString();
    };
    const QString room = enemy.member.RoomId;
    EXPECT_EQ(server.Sql().Value("SELECT group_concat(play_id, ' ') FROM (SELECT play_id FROM online_games "
                                 "GROUP BY play_id ORDER BY min(id))"),
              QString("%1_1 %1_2 %1_3").arg(room));
    EXPECT_EQ(reported(1), QString("%1_1 %1_2 %1_3").arg(room));
    // The third game is missing here, as its densho was spent on a win.
    EXPECT_EQ(reported(2), QString("%1_1 %1_2").arg(room));

    Play("1716FU1314FU");
    // The third game left no densho, so the use leads to the shop. 44 diamonds are too few for
    // package2, while package1 costs 40 and leaves 4.
    SaveData::Diamond.Set(44);
    Use();
    player.Tap("denshoShop/package2");
    player.Tap("confirmation/yes");
    player.Tap("tooFew/ok");
    player.Tap("denshoShop/package1");
    player.Tap("confirmation/yes");
    EXPECT_EQ(std::pair(SaveData::Densho.Get(), SaveData::Diamond.Get()), std::pair(9, 4));
}

// A game with a friend changes no rating. Lost on a full disk, its dialog says only that the densho owed is
// given back at the title once there is room, and it is, reported with the game's own id as the hub files it.
TEST_F(OnlineGame, AFriendGameLostOnAFullDiskGivesTheDenshoBackOnceThereIsRoom) {
    ServerSave::DenshoEnableTurn.Set(2);
    enemy.Join("matsu");
    player.Tap("play");
    player.Tap("onlineTab");
    player.Tap("join");
    player.Type("joinDialog/key", "matsu");
    player.Tap("joinDialog/enter");
    AwaitStart();
    // Which side the player gets is not fixed here. The densho can be used on an own turn from the
    // third move on: as Black after two moves, as White after three.
    Play(OnlineManager::Instance->isSente ? "1716FU1314FU" : "1716FU1314FU9796FU");
    player.Tap("densho");
    player.Tap("denshoDialog/use");
    // The report of the use must be out before the disk is full, so that the give-back is the only
    // thing left owing.
    player.WaitUntil([&] { return !server.Forms("GameHistory/InsertDenshoUseHistory").isEmpty(); });
    {
        // The disk is full only within this block. The wait for the dialog belongs inside, so that
        // the failed storing happens before there is room again.
        const FullDisk full;
        Resign();
        player.WaitFor("notStored", 10);
    }
    const QString said = player.TextOf("notStored");
    EXPECT_TRUE(said.contains(Localization::GetText("storage.full"))) << said.toStdString();
    // Only the first two lines of the text are compared.
    EXPECT_TRUE(said.startsWith(Localization::GetText("kept.friendResultDensho").section('\n', 0, 1)))
        << said.toStdString();
    EXPECT_EQ(SaveData::Densho.Get(), 0);
    player.Tap("notStored/ok");
    SkipToResult();
    player.Tap("result/title");
    player.WaitForScene("Title");
    player.WaitUntil([] { return SaveData::Densho.Get() == 1; });

    // Searched by the beginning of the moves, as their number depends on the player's side.
    const QString filed =
        server.Sql().Value("SELECT play_id FROM online_games WHERE kifu LIKE '1716FU%'").toString();
    EXPECT_EQ(filed, enemy.member.RoomId + "_1");
    player.WaitUntil([&] { return server.Forms("GameHistory/InsertDenshoUseHistory").size() == 2; });
    QStringList ids;
    for (const Http::Form& form : server.Forms("GameHistory/InsertDenshoUseHistory"))
        for (const auto& [name, value] : form)
            if (name == "play_id") ids.append(value);
    // The use and the give-back name the same game, although the second was reported later, from
    // the title.
    EXPECT_EQ(ids, QStringList({filed, filed}));
}

TEST_F(Densho, AFailureInItsSettlementLeavesTheGameBooked) {
    Play("1716FU1314FU");
    Use();
    player.Wait(0.5);
    // No move follows the use, so the win gives the densho back, and the message about it throws
    // in the midst of the settlement. The steps that book and send the game have to run
    // regardless.
    QObject::connect(Game().densho, &DenshoAssist::message,
                     [](const QString&) { throw std::runtime_error("no room for the note"); });
    enemy.Act("1,1,");
    AwaitEnd();
    player.Wait(1.5);
    EXPECT_TRUE(player.log.Holds("エラー終了"));
    EXPECT_TRUE(player.log.Holds("Send: OnlineRecord/Send"));
    EXPECT_EQ(LastResults(), "0_0");
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 1);
}

// The evaluation stands in for the engine's, which the server's switch leaves off: one point past the limit
// against the player refuses it, the limit itself does not.
TEST_F(OnlineGame, DenshoIsRefusedInAPositionLostByMoreThanTheLimit) {
    ServerSave::DenshoEnableTurn.Set(0);
    // As White with one move played: it is the player's turn, and the evaluation below, given from
    // Black's side, counts against the player.
    Start(1);
    Play("7776FU");
    for (const auto& [blacksView, refused] : {std::pair{6001, true}, {6000, false}}) {
        Game().nowSituation = blacksView;
        player.Tap("densho");
        EXPECT_EQ(player.Reads(Localization::GetText(509)), refused) << blacksView;
        EXPECT_EQ(player.Sees("denshoDialog"), !refused) << blacksView;
        // Clears the way for whatever is tapped next; the pause after it lets a note fade, so that
        // it is not read as the next round's.
        if (!refused) player.Tap("denshoDialog/cancel");
        player.Wait(3.5);
    }
}

TEST(OnlineInvitation, LeadsFromAWinToMatchingOnce) {
    TestServer server;
    server.AddUser("aoi");
    BoardPlayer player(GameAgainst(3, false, [] { SaveData::GenerateId.Set("aoi"); }));
    // Ends the game as a win without playing it, which is what brings up the invitation.
    player.Board<GameMoveController>().GameEnd(1, false, false);
    player.Tap("invitation/yes");
    // Only the id was saved beforehand, not a name, so the name is asked for first. The next test
    // saves both and goes straight on to the matching.
    player.WaitFor("nameDialog");
    player.Type("nameDialog/name", "aoi");
    player.Tap("nameDialog/ok");
    player.WaitFor("searching");
    // Marks the invitation as used, so that it is made once.
    EXPECT_EQ(SaveData::OnlineInductionUsedFlg.Get(), 1);
}

// The title checks first and then closes the hub; the matching that the checks started goes on.
TEST(OnlineInvitation, StartsAMatchingThatTheTitleKeepsWhileItClosesTheHub) {
    TestServer server;
    OpenOnlinePlay(server, "aoi");
    HubPlayer enemy{server, "ren"};
    BoardPlayer player(GameAgainst(3, false, [] {
        SaveData::GenerateId.Set("aoi");
        SaveData::UserName.Set("aoi");
    }));
    server.hostSeat = 1;
    // The opponent is in the room before the matching starts, so that the player is paired while
    // the title is still closing its earlier connection.
    enemy.Join();
    player.Board<GameMoveController>().GameEnd(1, false, false);
    player.Tap("invitation/yes");
    player.WaitFor("readyFilter");
    enemy.Ready();
    player.WaitUntil(IsOnlineGameRunning);
    EXPECT_TRUE(player.log.Holds("チェック成功"));
}

using OnlineLook = LanguageTest;

TEST_P(OnlineLook, FromTheLobbyToTheResult) {
    OnlineMatch match(AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    player.Tap("densho");
    player.Screenshot("densho");
    player.Tap("denshoShop/close");
    for (int game = 0; game < 8; ++game) SaveData::OnlineBattleLog.Set("2_3");
    DisconnectWarning::PenaltySet();
    player.Tap("online");
    player.Screenshot("locked");
    // Only the beginning is compared, as the time left keeps running.
    EXPECT_TRUE(player.TextOf("lockLeft").startsWith("02:01:59:"));
    player.Tap("penaltyDialog/ok");
    // Lifts the lock; the search for an opponent further down would otherwise end at the same
    // dialog.
    SaveData::OnlineDisconnectLock.Set(0);

    match.server.Sql().Run("UPDATE profiles SET matching_at = '2027-01-01'");
    player.Tap("play");
    player.Tap("onlineTab");
    player.Screenshot("status");
    ServerSave::DenshoEnableTurn.Set(0);
    OnlineManager::Instance->FindInternetMatch(false);
    player.Tap("searching/ok");
    player.Screenshot("waiting");
    match.enemy.Join();
    player.WaitFor("readyFilter");
    match.enemy.Ready();
    // Sent before the game is on the screen: the greeting has to be kept through the versus
    // picture and shown after it.
    match.enemy.Act("1,3,0");
    player.WaitFor("versus");
    player.Screenshot("versus");
    player.WaitFor("enemyBubble");
    player.Screenshot("start");
    // Twelve characters are two moves of six each. The densho is used between these and the rest
    // of the game.
    match.Play(kQuickMate.left(12));
    player.Tap("densho");
    player.Screenshot("offer");
    player.Tap("denshoDialog/use");
    player.Wait(2);
    player.Screenshot("densho");
    match.Play(kQuickMate.mid(12));
    player.Wait(6.5);
    EXPECT_EQ(player.TextOf("ratingPage/change"), "+16");
    EXPECT_TRUE(player.TextOf("ratingPage/bonus").endsWith("+200"));
    // The rate of 250 plus the 16 of the win and the bonus of 200.
    EXPECT_TRUE(player.TextOf("ratingPage/rate").endsWith("466"));
    player.Screenshot("rating");
    match.enemy.Act("1,3,1");
    match.enemy.Act("1,2,1");
    player.Wait(3);
    player.Screenshot("result");
    // The player's own connection goes: the offer of a rematch with it.
    match.server.Hub().Cut("aoi");
    player.WaitUntil([&] { return match.Game().ConnectionLost(); });
    player.Wait(1);
    player.Screenshot("connectionLostAfterTheGame");
}

TEST_P(OnlineLook, TheDeveloperReloadsTheSceneAndGivesUpTheSeat) {
    OnlineMatch match(AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    SaveData::DebugMode = true;
    player.Tap("online");
    player.Tap("searching/ok");
    player.Tap("debug/more");
    player.Screenshot("developer");
    player.Tap("reload");
    player.Tap("searching/ok");

    player.Tap("debug/more");
    player.Tap("ready");
    // Gives up the seat at the hub while the scene stays, so that the opponent who joins next
    // finds nobody.
    player.Tap("leaveRoom");
    player.WaitUntil([] { return OnlineManager::Instance->room->roomMember.RoomId.isEmpty(); });
    match.enemy.Join();
    match.enemy.Sync();
    EXPECT_EQ(match.enemy.members.size(), 1);
}

// Strangers hold every stream that the hub lets one address have: the player's is refused, each time it is
// tried, and the player is told so at the title.
TEST_P(OnlineLook, APlayerWhomTheHubTurnsAwayIsTold) {
    OnlineMatch match(AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    // One channel is enough for the crowd, as the hub counts streams per address here.
    const auto crowd = HubChannel::Connect("127.0.0.1", match.server.Hub().Port());
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return crowd->HasConnected(); }));
    std::vector<std::shared_ptr<HubStream>> strangers;
    const auto refusals = [&] {
        // Called for what it does to lines, which then holds everything logged so far; its answer
        // is not needed.
        player.log.Holds("");
        return player.log.lines.filter("too many streams").size();
    };
    // Opens streams until the first refusal, so the test need not know the limit. The vector keeps
    // them all alive.
    while (refusals() == 0) {
        // They hear the hub's checks, and answer none.
        const std::shared_ptr<HubStream>& stranger = strangers.emplace_back(crowd->OpenStream());
        stranger->onFrame = [](const QByteArray&) {};
        stranger->onEnd = [] {};
        (void)TestClock::AwaitInRealTime([&] { return refusals() > 0; }, 0.05);
    }
    // The crowd's own refusals are left out of the count: only the player's first try and its
    // repeats are to be measured.
    const qsizetype before = refusals();
    // The hub's checks that they leave unanswered do not hold the game's clock.
    TestClock::holdsForPendingWork = false;
    player.Tap("online");
    player.WaitFor("hubRefused", 60);
    EXPECT_EQ(refusals() - before, 1 + Room::RunJoinRetryMax);
    EXPECT_EQ(player.Scene(), "Title");
    player.Screenshot("hubRefused");
    player.Tap("hubRefused/ok");
    EXPECT_FALSE(player.Sees("matching"));
}

// The note of the way back into the game is read while the game goes on: it leaves every button free, and
// every square and piece in hand.
TEST_P(OnlineLook, TheNoteOfAComebackCoversNoButtonAndNoPiece) {
    OnlineMatch match(AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    match.Start();
    match.Play("7776FU3334FU8822UM");
    const QPointer before = &match.Game();
    match.server.Hub().Cut("aoi");
    match.enemy.Play("7776FU3334FU8822UM3122GI");
    match.server.Hub().Advance(10);
    ASSERT_TRUE(TestClock::AwaitInRealTime([] { return OnlineManager::Instance->room->Reconnecting(); }));
    player.WaitUntil([&] { return !before && IsOnlineGameRunning(); });
    ASSERT_TRUE(player.Reads(Localization::GetText(678)));
    // Each side has taken a bishop, by 8822UM and by 3122GI. The check of what the note covers
    // means something only with pieces in both hands.
    ASSERT_TRUE(player.Sees("hand0KA") && player.Sees("hand1KA"));
    EXPECT_EQ(player.ControlsUnder("connectionNote"), QStringList());
    player.Screenshot("comeback");
}

IN_EVERY_LANGUAGE(OnlineLook);

// What the densho's button says when it cannot be used: too early, too late, and without the engine.
using DenshoNotes = LanguageTest;

TEST_P(DenshoNotes, SayWhyItCannotBeUsed) {
    const QString locale = GetParam();
    {
        OnlineMatch match(AtTheTitleAs("aoi", locale));
        // At 2 the first move is too early and the third is not, which the three texts below spell
        // out.
        ServerSave::DenshoEnableTurn.Set(2);
        match.Start();
        match.player.Tap("densho");
        const QString tooEarly = locale == "ja_JP"   ? "電将は3手目から使用可能です"
                                 : locale == "en_US" ? "Densho can be used from the 3 th move."
                                                     : "電将可以从第3步起使用。";
        EXPECT_TRUE(match.player.Reads(tooEarly));
        match.Play("1716FU1314FU");
        // Uses up nearly all of the move's time, which leaves too little for the densho.
        match.player.Wait(26);
        match.player.Tap("densho");
        EXPECT_TRUE(match.player.Reads(Localization::GetText(510)));
        EXPECT_FALSE(match.player.Sees("denshoDialog"));
    }
    // In force until the end of the test, and made before the second match so that its game starts
    // without an engine.
    const WithoutEngine noEngine;
    OnlineMatch match(AtTheTitleAs("aoi", locale));
    ServerSave::DenshoEnableTurn.Set(0);
    match.Start();
    match.player.Tap("densho");
    EXPECT_TRUE(match.player.Reads(Localization::GetText("densho.noEngine")));
    EXPECT_FALSE(match.player.Sees("denshoDialog"));
    // The refused use costs nothing.
    EXPECT_EQ(SaveData::Densho.Get(), 1);
    match.player.Screenshot("denshoWithoutEngine");
}

// Whether the scene paints `upper` over `lower`: by the order of the branches that hold them where they part.
bool PaintedOver(QQuickItem* upper, QQuickItem* lower) {
    // The item and its ancestors, with the outermost first, so that two chains can be compared
    // from the root down.
    const auto chain = [](QQuickItem* item) {
        QList<QQuickItem*> items;
        for (; item; item = item->parentItem()) items.prepend(item);
        return items;
    };
    const QList<QQuickItem*> ups = chain(upper), lows = chain(lower);
    qsizetype common = 0;
    while (common < ups.size() && common < lows.size() && ups[common] == lows[common]) ++common;
    // False when the two share no root, and also when one holds the other, as there are then no
    // two branches to compare.
    if (common == 0 || common == ups.size() || common == lows.size()) return false;
    const QList<QQuickItem*> order = ups[common - 1]->childItems();
    // Among siblings a higher z is painted later. With equal z the later child comes on top, hence
    // the pair in this order.
    const auto place = [&](QQuickItem* item) { return std::pair(item->z(), order.indexOf(item)); };
    return place(ups[common]) > place(lows[common]);
}

// The light ends after five own moves, and its closing shows the count left over the board.
TEST_P(DenshoNotes, TheClosingIsShownOverTheBoard) {
    OnlineMatch match(AtTheTitleAs("aoi", GetParam()));
    BoardPlayer& player = match.player;
    // Allowed from the first move, so the five rounds below are the five marked turns from the
    // start.
    ServerSave::DenshoEnableTurn.Set(0);
    match.Start();
    player.Tap("densho");
    player.Tap("denshoDialog/use");
    const auto marked = [&] {
        return !player
                    .SquaresWhere([](const PanelNode& square) {
                        return square.DenshoMarkShown() != PanelNode::NoDensho;
                    })
                    .isEmpty();
    };
    for (const char* moves :
         {"1716FU1314FU", "9796FU9394FU", "2726FU8384FU", "2625FU8485FU", "6978KI4132KI"}) {
        player.WaitUntil(marked);
        match.Play(moves);
    }
    player.WaitFor("denshoClosing");
    // Looks while the closing is still running; in MarksFiveOwnTurns it is over 1.3 s after it
    // appears.
    player.Wait(0.4);
    EXPECT_EQ(player.TextOf("denshoClosing/count"), "x0");
    // Compared with the parent of the far seat: the closing lies above that whole part of the
    // scene, while the light stays beneath it.
    EXPECT_TRUE(PaintedOver(player.Find("denshoClosing"), player.Find("farSeat")->parentItem()));
    EXPECT_FALSE(PaintedOver(player.Find("denshoLight"), player.Find("farSeat")->parentItem()));
    player.Screenshot("denshoClosing");
}

IN_EVERY_LANGUAGE(DenshoNotes);

}  // namespace
