#include "online/results/resume_sequence.h"

#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "tests/support/online_match.h"

namespace {

constexpr char kRecordCall[] = "OnlineRecord/GetOnlineRecordPlayIDOnlyList";

// "aoi" moved first in room_1, and "ren" resigned after the first move: the server says aoi won.
struct ResumeSequenceTest : testing::Test {
    explicit ResumeSequenceTest() {
        server.AddOnlineGame("room_1", {.generate_id = "aoi", .name = "aoi"}, {.generate_id = "ren"},
                             "7776FU");
        server.Refuse(kRecordCall);
    }
    // A process that was killed in the game leaves no mark; one whose window closed leaves one.
    Player::Options StartedAfter(bool closed) const {
        return AtTheTitleAs("aoi", "ja_JP", [=] {
            ResumeSequence::Enter({"room_1", 0, 0, 250});
            if (closed) ResumeSequence::Mark({.rank = 0, .rate = 250});
        });
    }
    static void Reopen(Player& player, const QString& scene) {
        SceneChanger::SceneChangeStart(scene);
        player.WaitForScene(scene);
        player.Wait(2);
    }
    static QString NewestResult() { return SaveData::OnlineBattleLog.Get().section(',', -2, -2); }

    TestServer server;
};

TEST_F(ResumeSequenceTest, AKilledGameWaitsForTheServerAndIsBookedOnceAsItsRecordSays) {
    Player player(StartedAfter(false));
    player.Wait(2);
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 0) << "without a mark there is nothing to go by";
    EXPECT_TRUE(ResumeSequence::InPlay());

    server.Restore(kRecordCall);
    Reopen(player, "NormalTikyokuSetup");
    player.WaitFor("ratingPage");
    EXPECT_EQ(SaveData::OnlineRate.Get(), 466);
    EXPECT_EQ(NewestResult(), "0_0");
    EXPECT_FALSE(ResumeSequence::InPlay());
    // Counted as a game's end counts it, and the server's profile told at once.
    EXPECT_EQ(SaveData::OnlineTotleCount.Get(), 1);
    EXPECT_EQ(SaveData::OnlinePlayIdCount.Get(), 1);
    player.WaitUntil([&] { return server.LastField("Online/UpdateOnline2", "rate") == "466"; });
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "count_all"), "1");
    EXPECT_TRUE(server.LastField("Online/UpdateOnline2", "log_battle").endsWith("0_0,"));

    Reopen(player, "Title");
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 1);
    EXPECT_EQ(server.Forms(kRecordCall).size(), 2);
}

TEST_F(ResumeSequenceTest, AClosedGameGoesByItsMarkOnlyWhileTheServerCannotTell) {
    Player player(StartedAfter(true));
    player.WaitFor("ratingPage");
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
    EXPECT_EQ(NewestResult(), "0_3");
    EXPECT_EQ(SaveData::GamePauseOnline.Get(), "");

    server.Restore(kRecordCall);
    Reopen(player, "NormalTikyokuSetup");
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 1) << "the game has been booked";
    EXPECT_EQ(server.Forms(kRecordCall).size(), 1);
}

// A game that the device could not book, such as a resignation on a full disk, is booked at the next start as
// the server saw it end: a loss is one by disconnection only where the player was away from the hub.
TEST_F(ResumeSequenceTest, ALossIsOneByDisconnectionOnlyWhereTheServerSawThePlayerAway) {
    for (const bool away : {false, true}) {
        const QString playId = away ? "room_3" : "room_2";
        server.AddOnlineGame(playId, {.generate_id = "aoi", .name = "aoi"}, {.generate_id = "ren"},
                             "7776FU3334FU", {away, false});
        Player player(AtTheTitleAs("aoi", "ja_JP", [=] { ResumeSequence::Enter({playId, 0, 0, 250}); }));
        server.Restore(kRecordCall);
        player.WaitFor("ratingPage");
        EXPECT_EQ(NewestResult(), away ? "0_3" : "0_1") << away;
        EXPECT_TRUE(player.Reads(away ? "中断した対局は、切断負けになりました。"
                                      : "中断した対局は、あなたの負けでした。"))
            << away;
        EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
        server.Refuse(kRecordCall);
    }
}

// A game that ended with a densho owed back, on a device that could not book it, gives it back with the
// booking from the server's record, and reports the give-back with the game's opponent and moves; a mark of
// an older form reads still, without the opponent and the moves (five fields) or without a densho owed
// (four). A game with a friend books nothing but the densho, and asks the server nothing.
TEST_F(ResumeSequenceTest, TheBookingFromTheServersRecordGivesBackTheDenshoThatTheMarkOwes) {
    struct Case {
        const char* mark;
        int densho, games;
        const char* report;  // play id, opponent and moves of the give-back; empty for none
    };
    for (const Case& c : {Case{"room_1,0,0,250", 1, 1, ""}, Case{"room_1,0,0,250,1", 2, 1, "room_1  0"},
                          Case{"room_1,0,0,250,1,ren,12,40,0", 2, 1, "room_1 ren 12"},
                          Case{"room_2,1,0,0,1,ren,8,30,1", 2, 0, "room_2 ren 8"}}) {
        const qsizetype asked = server.Forms(kRecordCall).size();
        const qsizetype reported = server.Forms("GameHistory/InsertDenshoUseHistory").size();
        Player player(AtTheTitleAs("aoi", "ja_JP", [&] { SaveData::OnlineGameInPlay.Set(c.mark); }));
        server.Restore(kRecordCall);
        if (c.games) {
            player.WaitFor("ratingPage");
        } else {
            player.Wait(2);
            EXPECT_EQ(server.Forms(kRecordCall).size(), asked) << c.mark;
        }
        EXPECT_EQ(SaveData::OnlineCountAll.Get(), c.games) << c.mark;
        EXPECT_EQ(SaveData::Densho.Get(), c.densho) << c.mark;
        EXPECT_FALSE(ResumeSequence::InPlay()) << c.mark;
        player.Wait(0.5);
        const QList<Http::Form> reports = server.Forms("GameHistory/InsertDenshoUseHistory").mid(reported);
        QStringList told;
        for (const auto& [name, value] : reports.value(0)) {
            if (name == "play_id" || name == "generate_id_enemy" || name == "play_count") told.append(value);
            if (name == "use_type") {
                EXPECT_EQ(value, "2") << c.mark;
            }
        }
        EXPECT_EQ(reports.size(), QString(c.report).isEmpty() ? 0 : 1) << c.mark;
        EXPECT_EQ(told.join(' '), c.report) << c.mark;
        server.Refuse(kRecordCall);
    }
}

// A reply that lacks the server's record (an empty array, nil in its place) is no answer, not the server's
// "no record": the game stays in play, and its win and the densho that it owes are booked once the server
// answers whole.
TEST_F(ResumeSequenceTest, AShortReplyLeavesTheGameInPlayUntilTheServerAnswersWhole) {
    Player player(AtTheTitleAs("aoi", "ja_JP", [] { SaveData::OnlineGameInPlay.Set("room_1,0,0,250,1"); }));
    player.Wait(2);
    for (const QByteArray& body : {QByteArray("\x90"), QByteArray("\x92\xA0\xC0")}) {
        const qsizetype asked = server.Forms(kRecordCall).size();
        server.AnswerWith(kRecordCall, body);
        Reopen(player, "NormalTikyokuSetup");
        EXPECT_GT(server.Forms(kRecordCall).size(), asked);
        EXPECT_TRUE(ResumeSequence::InPlay()) << body.toHex().toStdString();
        EXPECT_EQ(SaveData::OnlineCountAll.Get(), 0);
        Reopen(player, "Title");
    }
    server.Restore(kRecordCall);
    Reopen(player, "NormalTikyokuSetup");
    player.WaitFor("ratingPage");
    EXPECT_EQ(NewestResult(), "0_0");
    EXPECT_EQ(SaveData::Densho.Get(), 2);
    EXPECT_FALSE(ResumeSequence::InPlay());
}

// While the server does not tell how the rated game before ended, a look for an opponent says that that game
// is booked first and that the server has not answered, and the next look asks again.
using GameBeforeUnanswered = LanguageTest;
IN_EVERY_LANGUAGE(GameBeforeUnanswered);

TEST_P(GameBeforeUnanswered, IsToldAndTheLookCanBeTriedAgain) {
    TestServer server;
    OpenOnlinePlay(server, "aoi");
    server.AddOnlineGame("room_1", {.generate_id = "aoi", .name = "aoi"}, {.generate_id = "ren"}, "7776FU");
    server.Refuse(kRecordCall);
    Player player(AtTheTitleAs("aoi", GetParam(), [] { ResumeSequence::Enter({"room_1", 0, 0, 250}); }));
    player.Wait(2);
    const qsizetype asked = server.Forms(kRecordCall).size();
    player.Tap("online");
    player.WaitFor("maintenanceDialog");
    EXPECT_TRUE(player.Reads(Localization::GetText("online.gameBeforeUnanswered").section('\n', 0, 0)));
    EXPECT_EQ(server.Forms(kRecordCall).size(), asked + 1);
    player.Screenshot("gameBeforeUnanswered");
    player.Tap("maintenanceDialog/ok");
    EXPECT_EQ(player.Scene(), "Title");
    // A reply that does not read, from a server that is up, is no answer either.
    server.AnswerWith(kRecordCall, "\xc1");
    player.Tap("online");
    player.WaitFor("maintenanceDialog");
    EXPECT_EQ(server.Forms(kRecordCall).size(), asked + 2);
    EXPECT_TRUE(player.Reads(Localization::GetText("online.gameBeforeUnanswered").section('\n', 0, 0)));
    player.Tap("maintenanceDialog/ok");

    server.Restore(kRecordCall);
    player.Tap("online");
    player.WaitFor("ratingPage");
    EXPECT_FALSE(ResumeSequence::InPlay());
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 1);
}

}  // namespace
