// Each test starts this program again, as a second game with a profile of its own.

#include <csignal>

#include "online/results/resume_sequence.h"
#include "tests/support/two_games.h"

namespace {

// The same test body runs in both processes. Helpers ask `other` which one they are in: with
// nothing told this is the first process, which owns the server; with a profile folder told it is
// the second, where `server` and `enemy` stay empty and must not be used.
struct TwoProcesses : testing::Test {
    // In the second process: its options, with the first one's server.
    std::optional<Player::Options> AsTheOtherGame(const QString& name) const {
        const auto told = other.Told();
        if (!told) return std::nullopt;
        Player::Options options = AtTheTitleAs(name);
        options.profileFolder = told->value(0);
        return options;
    }
    void StartOtherGame(TestServer& server) {
        TwoGames::Share(server);
        // The one string passed here is what told->value(0) gives in the other process, so both
        // sides agree on the profile folder.
        other.Start(server, "other", {Profile()}, folder.path());
    }
    void AwaitOtherGame(int exitCode) { other.AwaitEnd("other", exitCode); }
    // The server and aoi's game in this process, and ren's in the other: ren's options there.
    std::optional<Player::Options> AoiAgainstRen() {
        const auto asOther = AsTheOtherGame("ren");
        if (!asOther) {
            OpenOnlinePlay(server.emplace(), "aoi");
            server->AddUser("ren");
            StartOtherGame(*server);
        }
        return asOther;
    }
    QString Profile() const { return folder.filePath("profile"); }

    static void FindMatch(BoardPlayer& player) {
        player.Wait(1);
        player.Tap("online");
        TwoGames::AwaitMatch(player);
    }
    static void PlayOwnHalf(BoardPlayer& player, const QString& moves) {
        TwoGames::PlayOwnHalf(player, moves);
        player.Wait(0.1);
    }

    // The other game makes a move as "aoi" against a scripted opponent, hears the answer, and ends by
    // `ending`. False in that process.
    bool InterruptedBy(int exitCode, const std::function<void(Player&)>& ending) {
        // Only the second process enters here. An ending by SIGKILL never returns; after one that
        // does, false keeps the caller from running the first process's checks.
        if (const auto options = AsTheOtherGame("aoi")) {
            BoardPlayer player(*options);
            FindMatch(player);
            PlayOwnHalf(player, "7776FU3334FU");
            ending(player);
            return false;
        }
        OpenOnlinePlay(server.emplace(), "aoi");
        server->hostSeat = 1;
        enemy.emplace(*server, "ren").Join();
        StartOtherGame(*server);
        // The other process runs on its own, so these waits go by real time. Two members mean that
        // aoi has joined, and the opponent answers only once a first command has come.
        EXPECT_TRUE(
            TestClock::AwaitInRealTime([&] { return enemy->members.size() == 2; }, TwoGames::kPatience));
        enemy->Ready();
        EXPECT_TRUE(
            TestClock::AwaitInRealTime([&] { return !enemy->commands.isEmpty(); }, TwoGames::kPatience));
        enemy->Play("7776FU3334FU");
        AwaitOtherGame(exitCode);
        return true;
    }
    // The same folder that the other game used, so a game started here finds what the interrupted
    // one left behind.
    Player::Options Restart() const { return {.scene = "Title", .profileFolder = Profile()}; }

    QTemporaryDir folder;
    TwoGames other{"SHOGI_OTHER_GAME"};
    std::optional<TestServer> server;
    // Built on *server, so it is declared after it and destroyed first.
    std::optional<HubPlayer> enemy;
};

TEST_F(TwoProcesses, AreMatchedByTapsAndPlayToMate) {
    const auto asOther = AoiAgainstRen();
    BoardPlayer player(asOther.value_or(AtTheTitleAs("aoi")));
    FindMatch(player);
    PlayOwnHalf(player, kQuickMate);
    // Both processes check their own rating. From 250 each, the mate moves 16 points and the
    // winner gets 200 more as a newcomer: 250 + 16 + 200 = 466 and 250 - 16 = 234.
    EXPECT_EQ(SaveData::OnlineRate.Get(), OnlineManager::Instance->isSente ? 466 : 234);
    if (asOther) return;
    AwaitOtherGame(0);
    EXPECT_EQ(server->Sql()
                  .Value("SELECT group_concat(rate) FROM (SELECT rate FROM profiles ORDER BY rate)")
                  .toString(),
              "234,466");
    // The one match is stored as two rows with the same moves.
    EXPECT_EQ(server->Sql().Value("SELECT count(*) FROM online_games WHERE kifu = ?", {kQuickMate}), 2);
}

// After the game one device asks for a rematch, and then its own connection is cut: its wait ends there, and
// it says why, while the other hears that its opponent has gone.
TEST_F(TwoProcesses, ARematchAskedBeforeTheOwnConnectionIsCutWaitsNoLonger) {
    const auto asOther = AoiAgainstRen();
    BoardPlayer player(asOther.value_or(AtTheTitleAs("aoi")));
    FindMatch(player);
    PlayOwnHalf(player, kQuickMate);
    const auto& game = player.Board<OnlineGameController>();
    ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return game.gameEnd; }));
    player.Tap("skip");
    if (player.Sees("ratingPage")) player.Tap("ratingPage/next");
    ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return player.Sees("rematch"); }, 10));
    // ren leaves the test in this branch, so the lines below it run just in aoi's process, the one
    // with the server to cut.
    if (asOther) {
        ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return game.ResultDisconnect(); }, 60));
        EXPECT_TRUE(player.Reads("相手は退室しました"));
        return;
    }
    player.Tap("rematch");
    EXPECT_TRUE(player.Sees("rematchDialog"));
    server->Hub().Cut("aoi");
    ASSERT_TRUE(TwoGames::AwaitWithFrames([&] { return game.ConnectionLost(); }, 30));
    EXPECT_FALSE(player.Sees("rematchDialog"));
    EXPECT_FALSE(player.Sees("rematch"));
    EXPECT_TRUE(player.Reads("通信が切れたため、再戦はできません"));
    EXPECT_TRUE(player.log.Holds("切断: リザルト画面で通信が切れたので再戦できない"));
    AwaitOtherGame(0);
}

TEST_F(TwoProcesses, AKilledGameComesBackToThePositionAndTheTimeLeft) {
    if (!InterruptedBy(SIGKILL, [](Player&) { std::raise(SIGKILL); })) return;
    server->Hub().Advance(12);
    BoardPlayer player(Restart());
    player.WaitUntil(IsOnlineGameRunning);
    EXPECT_EQ(player.Moves(), "7776FU3334FU");
    // The move's time is 30 seconds: the hub was moved on by 12 while the game was away, which
    // leaves 18.
    EXPECT_NEAR(player.Board<OnlineGameController>().clock->GetRestTime(), 18, 0.1);
}

TEST_F(TwoProcesses, AClosedWindowBooksOneLossOnceTheGameIsOver) {
    if (!InterruptedBy(0, [](Player& player) { player.Game().Quit(); })) return;
    // After two moves aoi is to move, so 60 seconds run out its 30 and the game is lost while it
    // is away.
    server->Hub().Advance(60);
    Player player(Restart());
    player.WaitFor("ratingPage");
    EXPECT_TRUE(ResumeSequence::SequenceActive);
    player.Wait(2);
    player.Screenshot("settled");
    player.Tap("ratingPage/next");
    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
    // Read after the page has been left: a second booking of the loss would have taken the rate
    // below 234 and the count to 2.
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
    EXPECT_EQ(SaveData::OnlineDisconnectCountNow(), 1);
}

}  // namespace
