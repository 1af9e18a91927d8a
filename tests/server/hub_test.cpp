/*
 * Plays whole shogi games through a hub that runs inside the test and checks what the players
 * receive, what the clock decides and which rows reach the database. Two scripted players hold
 * seats 0 and 1 of a room; both must join and then report ready before moves count. Hub time moves
 * when a test advances it, so time limits are exact, while effects that arrive over a socket are
 * awaited in real time. The last test leaves the hub aside and reads finished games through the
 * web API.
 */
#include "persistence/webapi/online_record_api.h"
#include "tests/support/hub_player.h"

using namespace ServiceDefinition;

namespace {

struct HubTest : testing::Test {
    void StartGame() {
        black.Join();
        white.Join();
        black.Ready();
        white.Ready();
    }
    // A move takes six characters, and a player sends the whole game so far, not just the new
    // move. "7776FU3334FU" thus becomes "7776FU" from black and then all twelve characters from
    // white. A failed assertion leaves this helper but not the test that called it.
    void Play(const QString& moves) {
        for (int count = 1; count * 6 <= moves.size(); ++count)
            ASSERT_TRUE((count % 2 ? black : white).Play(moves.left(count * 6))) << count;
    }
    void Pass(double seconds) {
        server.Hub().Advance(seconds);
        black.Sync();
    }
    // One entry per row: the end of the play id, the result and the number of moves. Results read
    // 0 for a win, 1 for a loss, 2 for a draw and 3 for a loss while away. With no rows
    // group_concat yields NULL, which becomes an empty string.
    QString Results() {
        return server.Sql()
            .Value(
                "SELECT group_concat(substr(play_id, -2) || ':' || result || ':' || play_count, ' ') FROM "
                "online_games")
            .toString();
    }

    // The order matters: both players are built from the server, and members are destroyed in
    // reverse, so the players go before it.
    TestProfile profile;
    TestServer server;
    HubPlayer black{server, "aoi", 1000}, white{server, "ren"};
};

TEST_F(HubTest, PairsEqualKeysAndNobodyWithThemselves) {
    HubPlayer again(server, "aoi"), stranger(server, "mio");
    black.Join("abcd");
    stranger.Join();
    // The same user on a second stream takes over the waiting seat instead of filling the one
    // opposite, so the room still has one member.
    again.Join("abcd");
    again.Sync();
    EXPECT_EQ(again.members.size(), 1);

    white.Join("abcd");
    white.Sync();
    stranger.Sync();
    ASSERT_EQ(white.members.size(), 2);
    EXPECT_EQ(white.member.RoomId, again.member.RoomId);
    EXPECT_EQ(white.members[0].Name, "aoi");
    EXPECT_EQ(stranger.members.size(), 1);
    EXPECT_EQ(white.Ready().value_or(KyokuInit()).Friend, "abcd");
    EXPECT_FALSE(black.Ready()) << "its seat has gone to the later stream";
    EXPECT_FALSE(black.Call(IRoomHub::Join{"nobody"}));
}

TEST_F(HubTest, RecordsAMateAndARematchAndEndsTheRoomOnlyWhenOneLeaves) {
    StartGame();
    EXPECT_TRUE(white.members[0].Is(ConnectType::Ready) && white.members[1].Is(ConnectType::Ready));
    Play(kQuickMate);
    white.Sync();
    EXPECT_EQ(white.commands, black.commands);
    EXPECT_FALSE(server.Hub().IsPlaying("aoi"));

    black.Act("0,2,1");
    white.Act("1,2,1");
    EXPECT_FALSE(white.members[0].Is(ConnectType::Ready)) << "that would start the rematch before its scene";
    black.Ready();
    // The second ready starts game two in the same room, hence the play ids ending in _1 and _2.
    white.Ready();
    // A player who claims to have run out of time has resigned.
    black.Act("0,1,1");
    EXPECT_EQ(black.commands.last(), "0,1,");
    EXPECT_EQ(Results(), "_1:0:7 _1:1:7 _2:1:0 _2:0:0");
    // Two finished games have not closed the room; black hears of its end once white's stream is
    // gone.
    EXPECT_EQ(black.results, 0);
    white.Disconnect();
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return black.results == 1; }));
}

TEST_F(HubTest, JudgesRepetitionAsTheBoardDoes) {
    StartGame();
    // Four king moves bring the board back, so this is 3 * 4 + 1 = 13 moves. The position after
    // move 1 returns after moves 5, 9 and 13, its fourth appearance, which is the draw. The
    // opening position is back after move 12 as well, yet the game must still accept move 13.
    Play(QString("5958OU5152OU5859OU5251OU").repeated(3) + "5958OU");
    EXPECT_EQ(Results(), "_1:2:13 _1:2:13");
}

TEST_F(HubTest, KeepsBadCommandsFromTheOpponent) {
    StartGame();
    Play("7776FU");
    const QStringList illegal{"0,0,33430#1#1#", "0,0,32420#1#2#", "1,0,77570#17#2#", "1,0,77670#17#3#",
                              "1,0,00990#999#2#"};
    for (const QString& move : illegal) {
        HubPlayer& sender = move[0] == '0' ? black : white;
        EXPECT_FALSE(sender.Act(move + "0")) << qPrintable(move);
        // A refused move goes back to its sender with the final 0 turned into 1. Taking it off the
        // list matters for white, whose commands are later compared with black's one legal move.
        EXPECT_EQ(sender.commands.takeLast(), move + "1");
    }
    // Black may not resign or move for seat 1, nor ask for a rematch while the game runs; the rest
    // are malformed or of an unknown kind.
    for (const char* command : {"1,1,", "1,0,77670#17#2#0", "1", "7,3,0", "x", "", "0,2,1"})
        EXPECT_FALSE(black.Act(command)) << command;
    // The comparison demands an answer that says false. EXPECT_FALSE on an optional would test
    // that it is empty, and an optional holding false is not.
    EXPECT_EQ(black.Call(IRoomHub::Act{black.member.RoomId, "ren", 0, "1,1,"}), std::optional(false));
    EXPECT_FALSE(black.Call(IRoomHub::Comeback{"ren"}));

    const auto channel = HubChannel::Connect("127.0.0.1", server.Hub().Port());
    const auto stranger = channel->OpenStream();
    QStringList answers;
    stranger->onFrame = [&](const QByteArray& frame) { answers << frame.left(3).toHex(); };
    stranger->onEnd = [] {};
    // Seven raw frames go out and two answers are awaited. The moves played afterwards show that
    // the game in progress was not disturbed.
    for (const char* frame : {"", "c1", "90", "dd7fffffff", "92c0c0", "9301d28fd4dd2bc0", "93020790"})
        stranger->Write(QByteArray::fromHex(frame));
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.join(' '), "940109 940209");

    white.Sync();
    EXPECT_EQ(white.commands, QStringList{"0,0,33430#1#1#0"});
    EXPECT_TRUE(white.Play("7776FU3334FU"));
}

TEST_F(HubTest, KeepsALostPlayersSeatWhileTheClockRuns) {
    const LogRecorder log;
    StartGame();
    // Black's first move is still in time after 34.4 s, longer than the 30 s that white gets
    // below.
    Pass(34.4);
    Play("7776FU");
    server.Hub().Cut("ren");
    Pass(12);
    ASSERT_TRUE(white.Comeback());
    const std::optional<KyokuInit> init = white.Ready();
    ASSERT_TRUE(init);
    EXPECT_EQ(init->ReproductionKyokuData, "7776FU");
    // White's clock ran on during the 12 s without a stream: 30 - 12 = 18.
    EXPECT_FLOAT_EQ(init->OnePlayUseHaveTime, 18);
    // Each seat's status tells whose turn it is, and how its connection went.
    ASSERT_EQ(init->Members.size(), 2);
    ASSERT_TRUE(init->Members[0].gameStatus && init->Members[1].gameStatus);
    EXPECT_FALSE(init->Members[0].gameStatus->isMyTurn);
    EXPECT_TRUE(init->Members[1].gameStatus->isMyTurn);
    EXPECT_TRUE(init->Members[1].Is(ConnectType::Ready));

    server.Hub().Cut("ren");
    // White has now used 12 + 18.4 = 30.4 s and is still playing; at 30.6 s the game is lost. The
    // hub therefore allows a margin of about half a second past the 30 s shown to players.
    Pass(18.4);
    EXPECT_TRUE(server.Hub().IsPlaying("ren"));
    Pass(0.2);
    EXPECT_EQ(black.commands.last(), "1,1,1") << "White's time ran out";
    EXPECT_EQ(black.results, 1);
    EXPECT_FALSE(white.Comeback());
    // White lost while away.
    EXPECT_EQ(Results(), "_1:0:1 _1:3:1");
    const QStringList seats = log.lines.filter(
        QRegularExpression("^Server: room \\w+, seat 1 from 127.0.0.1: 2\\|1\\|[0-9:]+~3\\|1\\|"));
    EXPECT_EQ(seats.size(), 1) << log.lines.filter("seat").join('\n').toStdString();
}

// A stopped server's timer wakes to one long gap: the clock that was running is charged one tick of it.
TEST_F(HubTest, ChargesNoClockForTheTimeInWhichItStoodStill) {
    const LogRecorder log;
    StartGame();
    Play("7776FU");
    // Unlike Advance, Tick passes one single gap to the hub. The gaps of 19 and 45 s cost 1 s
    // apiece and the short one its full 0.5 s, which leaves 27.5 s.
    server.Hub().Tick(19);
    server.Hub().Tick(45);
    server.Hub().Tick(0.5);
    EXPECT_TRUE(server.Hub().IsPlaying("ren"));
    const std::optional<KyokuInit> init = white.Ready();
    ASSERT_TRUE(init);
    EXPECT_FLOAT_EQ(init->OnePlayUseHaveTime, 30 - 2 * Server::Hub::kLongestTick - 0.5);
    // The line tells what the clock was charged.
    EXPECT_EQ(log.lines.filter("stood still").join('\n'),
              "Server: the hub stood still for 19.0 s; the clock that runs is charged 1.0 s of it\n"
              "Server: the hub stood still for 45.0 s; the clock that runs is charged 1.0 s of it");
    Pass(30);
    EXPECT_EQ(Results(), "_1:0:1 _1:1:1");
}

TEST_F(HubTest, GivesASeatToAComebackOnlyOnceItsStreamHasGoneQuiet) {
    StartGame();
    Play("7776FU");
    // A second stream that claims white's user id.
    HubPlayer thief(server, "ren");
    EXPECT_FALSE(thief.Comeback()) << "ren's own stream answers";
    EXPECT_FALSE(thief.Act("1,1,"));
    EXPECT_FALSE(thief.Call(IRoomHub::Join{.generateId = "ren"}));
    EXPECT_TRUE(white.Play("7776FU3334FU"));
    EXPECT_TRUE(server.Hub().IsPlaying("ren"));
    EXPECT_EQ(Results(), "");

    // A stream whose network has gone answers no checks.
    white.Quiet();
    Pass(2.5);
    EXPECT_FALSE(thief.Comeback()) << "one check is out for a moment";
    // After 5 s of silence in all the seat is free to take; 2.5 s were not enough.
    Pass(2.5);
    ASSERT_TRUE(thief.Comeback());
    EXPECT_FALSE(white.Act("1,1,")) << "the old stream has no seat now";
    EXPECT_TRUE(black.Play("7776FU3334FU2726FU"));
    EXPECT_TRUE(thief.Play("7776FU3334FU2726FU8384FU"));
}

TEST_F(HubTest, ServesTheRecordsOfFinishedGames) {
    const OnlineDto aoi{.generate_id = "aoi", .name = "Aoi", .rank = 7},
        ren{.generate_id = "ren", .name = "Ren"};
    server.AddOnlineGame("old_1", aoi, ren, "7776FU");
    // Puts old_1 outside the 90 days asked for below, while the 31 new games stay inside.
    server.now = server.now.AddDays(91);
    for (int game = 1; game <= 31; ++game)
        server.AddOnlineGame(QString("r_%1").arg(game), ren, aoi, "7776FU3334FU6766FU8384FU2868HI");
    const auto rows = [](auto call, const auto&... arguments) {
        const std::optional<OnlineRecordJson> reply = Await<OnlineRecordJson>(call, arguments...);
        EXPECT_TRUE(reply);
        return reply.value_or(OnlineRecordJson()).onlineRecordList;
    };
    using namespace OnlineRecord;

    EXPECT_EQ(rows(GetOnlineRecordList, "aoi", 0, 90, 0).size(), 30);
    // Pages hold 30 rows, newest first, so the second page has just r_1, the oldest of the 31. The
    // row is told from aoi's side: second to move, and lost.
    const auto lastPage = rows(GetOnlineRecordListGenerateIDHst, QStringList{"gone_0", "aoi_0", ""}, 90, 1);
    ASSERT_EQ(lastPage.size(), 1);
    OnlineRecordDto row = lastPage[0];
    EXPECT_EQ(
        std::tie(row.play_id, row.name_enemy, row.play_order, row.rank, row.result, row.insert_datetime),
        std::tuple("r_1", "Ren", 1, 7, 1, "2026-07-15T12:00:00"));
    EXPECT_EQ(rows(GetOnlineRecordKifuList, row.id, 0).value(0).kifu.size(), 30);
    // This search has no limit of days: 32 games less the 30 of the first page leave 2. The
    // percent sign in the next search is taken literally, not as a wildcard.
    EXPECT_EQ(rows(GetOnlineRecordListMatchName, "ao", 1).size(), 2);
    EXPECT_EQ(rows(GetOnlineRecordListMatchName, "%", 0).size(), 0);
    EXPECT_EQ(rows(GetOnlineRecordListID, QList{1, 2, 999}).size(), 2);
    EXPECT_EQ(rows(GetOnlineRecordAllKifuList, "aoi", 0).size(), 32);

    const int rangingRook =
        rows(GetOnlineRecordPlayIDOnlyList, "r_1", 0, 0).value(0).senkei_id.section(',', -1).toInt();
    // old_1 has a single move and does not show this opening, so two of the three games remain.
    const auto withOpening = rows(GetOnlineRecordPlayIdList, "r_1,r_2,old_1", rangingRook, 0);
    EXPECT_EQ(withOpening.size(), 2);
    EXPECT_EQ(withOpening.value(0).name, "Ren");

    row.result = 0;
    EXPECT_EQ(rows(SendOnlineRecord, row).value(0).result, 1) << "the hub's own row stays";
    row.play_id = "sent_1";
    EXPECT_EQ(rows(SendOnlineRecord, row).value(0).result, 0);
}

}  // namespace
