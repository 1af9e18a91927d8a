/*
 * Plays online matches against a test server and checks what the log says of them, then checks the
 * statistics dialog and the OnlineLog class by itself. A LogRecorder catches lines and errors
 * while a match runs, and the tests look through it for the expected wording, in order where order
 * matters. One test reads the log file instead, since it is about what has reached the disk when
 * the window closes.
 */
#include "online/controller/online_log.h"

#include <QQuickWindow>

#include "online/controller/online_manager.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "rules/koma.h"
#include "tests/support/fixtures.h"
#include "tests/support/online_match.h"

namespace {

struct OnlineLogLines : testing::Test, OnlineMatch {
    // Whether lines starting with each of `starts` were written in that order, with others between them.
    testing::AssertionResult WroteInOrder(const QStringList& starts) {
        // The answer is dropped, so the call matters only for what it does to the recorder before
        // `lines` is read directly.
        recorder.Holds({});
        // One position serves the whole list, so each search goes on after the last match: with
        // lines A, B, A the starts {B, A} pass and {B, B} fail. It begins at 0 in every call, so a
        // later call also sees the lines of earlier ones.
        qsizetype at = 0;
        for (const QString& start : starts) {
            while (at < recorder.lines.size() && !recorder.lines[at].startsWith(start)) ++at;
            // Compares before it steps: at the size nothing was found, otherwise the matched line
            // is left behind and cannot serve two starts.
            if (at++ == recorder.lines.size())
                return testing::AssertionFailure()
                       << "no \"" << start.toStdString() << "\" after the lines before";
        }
        return testing::AssertionSuccess();
    }

    LogRecorder recorder;
};

TEST_F(OnlineLogLines, FollowAGameFromTheJoinThroughAComebackToItsEnd) {
    Start();
    Play("7776FU3334FU");
    const QString roomId = enemy.member.RoomId;
    EXPECT_TRUE(WroteInOrder({"RunJoin: comeback = False", "ConnectAction: Start",
                              "ConnectAction: 回線切り替えまで待機", "Create aoi", "JoinSuccess\n[\"",
                              "user.roomMember.RoomId = " + roomId, "Ready: Start True", "Ready: End True",
                              "コマンド = 手, 1手目. ７六歩. プレイヤー0",
                              "コマンド = 手, 2手目. ３四歩. プレイヤー1"}));
    ASSERT_TRUE(TestClock::RunUntil([&] { return recorder.Holds("CheckAlive = true: "); }));

    // The pointer turns null when the old game is destroyed. Without that half of the condition
    // the wait could end at once, on the old game still running.
    const QPointer before = &Game();
    server.Hub().Cut("aoi");
    player.WaitUntil([&] { return !before && IsOnlineGameRunning(); });
    // "Ready: Start True" was logged at the first join too, but counts here only after the lines
    // of the comeback listed before it.
    EXPECT_TRUE(WroteInOrder({"ConnectAction: 切断したのでRecconectへ", "Reconnect: Start",
                              "Disconnected: Reconnect, Wifi", "Reconnect1", "RunJoin: comeback = True",
                              "Dispose Context", "Reconnect2", "ComebackSuccess\n[\"" + roomId, "Reconnect3",
                              "<color=aqua>Receive: comebackSubject</color>", "受信: Game 復帰",
                              "Ready: Start True", "棋譜の復元に成功", "Ready: Start False"}));
    ASSERT_TRUE(TestClock::RunUntil([&] { return recorder.Holds("SetConnectionText: True "); }));

    // The hub ends the room when the opponent's time has run out.
    enemy.Disconnect();
    ASSERT_TRUE(TestClock::RunUntil([&] { return recorder.Holds("GameEnd"); }, 60));
    EXPECT_TRUE(WroteInOrder({"<color=aqua>Receive: onResultSubject</color>", "最終結果: ", "GameEnd"}));
    EXPECT_EQ(recorder.errors.filter("Reconnect").join('\n'), "");
}

// The quit handlers log through the queue that each frame empties, and no frame follows them.
TEST_F(OnlineLogLines, ReachTheFileWhenTheWindowIsClosedDuringAGame) {
    Start();
    Play("7776FU");
    player.Game().Window().close();
    QFile file(Profile::Folder() + "/game.log");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(log.contains("Create aoi"));
    // indexOf gives -1 for a missing text, hence the check against 0. The next search starts at
    // the quit line, so a shutdown line before it would not count.
    const qsizetype quit = log.indexOf("OnApplicationQuit: 終了するので破棄");
    EXPECT_GE(quit, 0);
    EXPECT_GT(log.indexOf("Shutdown 5", quit), quit);
}

TEST_F(OnlineLogLines, NameTheCommandsPassedOverAndTheReconnectionsHeldBack) {
    Start();
    Play("7776FU");
    Room& room = *OnlineManager::Instance->room;
    // One batch with an empty command ahead of a real move: the empty one is logged and passed
    // over, and the move after it still takes the game from one move to two.
    emit room.actReceived({enemy.members, {"", "1,0,77670#17#2#0"}});
    player.WaitUntil([&] { return Game().gameTurn() == 2; });
    EXPECT_TRUE(recorder.Holds("action.actionList == null 0"));
    EXPECT_TRUE(recorder.Holds("コマンド = 手, 2手目. ３四歩. プレイヤー1"));

    // The second within the interval finds the first under way.
    room.ForceReconnect(1, Room::kForceReconnectInterval, "ca:11.00");
    room.ForceReconnect(1, Room::kForceReconnectInterval, "ca:11.30");
    EXPECT_TRUE(recorder.Holds("ForceReconnect info ca:11.00"));
    EXPECT_FALSE(recorder.Holds("ForceReconnect info ca:11.30"));
    // Two calls and one error: only the second was held back. It must be an ASSERT, because
    // first() needs a list that is not empty.
    ASSERT_EQ(recorder.errors.filter("internetReachability=").size(), 1);
    EXPECT_TRUE(recorder.errors.filter("internetReachability=")
                    .first()
                    .startsWith("internetReachability=Wifi,internetReachability=Wifi,autoReconnecting=True,"
                                "forceReconnectInterval=0,"
                                "reconnecting=True,client=False,internetReachability=Wifi,"));
}

struct OnlineStatistics : testing::TestWithParam<const char*>, OnlineMatch {
    OnlineStatistics() : OnlineMatch(AtTheTitleAs("aoi", GetParam())) {}
};

TEST_P(OnlineStatistics, ShowTheDevelopersOnePressUnderTheOther) {
    SaveData::DebugMode = true;
    SaveData::OnlineTotleCount.Set(3);
    SaveData::OnlineHishaSuziRecord(SaveData::Sikenbisha, 2);
    SaveData::OnlineKomaUseCountRecord(KA, 4);
    SaveData::OnlineTotleTe.Set(120);
    SaveData::OnlineTotleThinkTime.Set(95.5f);
    SaveData::OnlineTotleEnemyOute.Set(7);
    Start();
    const QString figures =
        "OnlineTotleCount : 3\nIbisha : 0\nSodebisha : 0\nMigisokenbisha : 0\nNakabisha : 0\nSikenbisha : 2"
        "\nSankenbisha : 0\nMukaibisha : 0\nOther : 0\n"
        "1 : 0\n2 : 0\n3 : 0\n4 : 0\n5 : 0\n6 : 4\n7 : 0\n8 : 0\n9 : 0\n10 : 0\n11 : 0\n12 : 0\n13 : 0\n14 : "
        "0\n"
        "15 : 0\nOnlineTotleTe : 120\nOnlineTotleThinkTime : 95.5\nOnlineTotleOute : 0\n"
        "OnlineTotleEnemyOute : 7\n";
    player.Tap("debug/more");
    EXPECT_EQ(player.TextOf("statisticsDialog/figures"), figures);
    player.Screenshot("statistics");
    player.Tap("statisticsDialog/close");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("statisticsDialog"));

    SaveData::OnlineTotleCount.Set(4);
    player.Tap("debug/more");
    // The dialog keeps the first figures though it was closed in between, and adds the new ones
    // below. Only the count was changed, so the second block differs in one line. The copy is
    // needed because replace() alters its string.
    EXPECT_EQ(player.TextOf("statisticsDialog/figures"),
              figures + QString(figures).replace("Count : 3", "Count : 4"));
    player.Screenshot("statisticsTwice");
}

INSTANTIATE_TEST_SUITE_P(Languages, OnlineStatistics, testing::Values("ja_JP", "en_US", "zh_CN"));

TEST(OnlineLog, CollectsTimedLinesAndWritesThemWholeUntilReset) {
    LogRecorder recorder;
    // The log is static and outlives a test, so lines left by an earlier one would spoil the count
    // of two.
    OnlineLog::Reset();
    OnlineLog::Add("first");
    OnlineLog::Add("second");
    const QStringList lines = OnlineLog::GetLogText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("first : ") && lines[1].startsWith("second : "));
    EXPECT_GT(lines[1].size(), QString("second : ").size()) << "with the time";
    EXPECT_EQ(recorder.lines.last(), OnlineLog::GetLogText());

    OnlineLog::AddHoraCount();
    OnlineLog::AddHoraCount();
    OnlineLog::responceTimeSpans.append(0.5f);
    EXPECT_EQ(OnlineLog::HoraCount, 2);
    OnlineLog::Reset();
    EXPECT_EQ(OnlineLog::GetLogText(), "");
    EXPECT_EQ(OnlineLog::HoraCount, 0);
    EXPECT_TRUE(OnlineLog::responceTimeSpans.isEmpty());
}

}  // namespace
