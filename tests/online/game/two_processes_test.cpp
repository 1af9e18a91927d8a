// Each test starts this program again, as a second game with a profile of its own.

#include <QProcess>
#include <csignal>

#include "online/results/resume_sequence.h"
#include "platform/string_extensions.h"
#include "tests/support/online_match.h"

namespace {

constexpr char kOtherGame[] = "SHOGI_OTHER_GAME";

// In the second process: its options, with the first one's server.
std::optional<Player::Options> AsTheOtherGame(const QString& name) {
    const QStringList told = qEnvironmentVariable(kOtherGame).split('\n');
    if (told.size() != 3) return std::nullopt;
    TestProfile::UseServer(told[1].toInt(), told[2].toInt());
    Player::Options options = AtTheTitleAs(name);
    options.profileFolder = told[0];
    return options;
}

struct TwoProcesses : testing::Test {
    // Two hand-driven clocks cannot keep step, so neither the hub nor the watchdogs look at theirs.
    void StartOtherGame(TestServer& server) {
        server.hubClockRuns = false;
        server.Sql().Run("UPDATE general_settings SET int1 = 0 WHERE id = 29");
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", folder.path());
        environment.insert(
            kOtherGame,
            QString("%1\n%2\n%3").arg(Profile()).arg(server.Game().Port()).arg(server.Hub().Port()));
        other.setProcessEnvironment(environment);
        other.setProcessChannelMode(QProcess::MergedChannels);
        other.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    }
    void AwaitOtherGame(int exitCode) {
        ASSERT_TRUE(
            TestClock::AwaitInRealTime([&] { return other.state() == QProcess::NotRunning; }, kPatience));
        ASSERT_EQ(other.exitCode(), exitCode) << other.readAll().toStdString();
    }
    QString Profile() const { return folder.filePath("profile"); }

    // Frames pass for as long as the other process takes.
    static void AwaitWithFrames(const std::function<bool()>& condition) {
        ASSERT_TRUE(
            TestClock::AwaitInRealTime([&] { return TestClock::RunFrames(), condition(); }, kPatience));
    }
    static void FindMatch(BoardPlayer& player) {
        player.Wait(1);
        player.Tap("online");
        AwaitWithFrames([&] { return player.Sees("readyFilter") || OnlineManager::Instance->GetReady; });
        ASSERT_TRUE(TestClock::AwaitInRealTime([] { return OnlineManager::Instance->GetReady; }, kPatience));
        player.WaitUntil(IsOnlineGameRunning);
    }
    static void PlayOwnHalf(BoardPlayer& player, const QString& moves) {
        const auto& game = player.Board<OnlineGameController>();
        for (int turn = 0; const QString& move : StringExtensions::SubstringAtCount(moves, Te::kTextLength)) {
            if (turn++ % 2 != OnlineManager::Instance->isSente) player.Play(move);
            AwaitWithFrames([&] { return game.gameTurn() >= turn && !game.animating; });
        }
        player.Wait(0.1);
    }

    // The other game makes a move as "aoi" against a scripted opponent, hears the answer, and ends by
    // `ending`. False in that process.
    bool InterruptedBy(int exitCode, const std::function<void(Player&)>& ending) {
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
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return enemy->members.size() == 2; }, kPatience));
        enemy->Ready();
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return !enemy->commands.isEmpty(); }, kPatience));
        enemy->Play("7776FU3334FU");
        AwaitOtherGame(exitCode);
        return true;
    }
    Player::Options Restart() const { return {.scene = "Title", .profileFolder = Profile()}; }

    static constexpr double kPatience = 240;
    QTemporaryDir folder;
    QProcess other;
    std::optional<TestServer> server;
    std::optional<HubPlayer> enemy;
};

TEST_F(TwoProcesses, AreMatchedByTapsAndPlayToMate) {
    const auto asOther = AsTheOtherGame("ren");
    if (!asOther) {
        OpenOnlinePlay(server.emplace(), "aoi");
        server->AddUser("ren");
        StartOtherGame(*server);
    }
    BoardPlayer player(asOther.value_or(AtTheTitleAs("aoi")));
    FindMatch(player);
    PlayOwnHalf(player, kQuickMate);
    EXPECT_EQ(SaveData::OnlineRate.Get(), OnlineManager::Instance->isSente ? 466 : 234);
    if (asOther) return;
    AwaitOtherGame(0);
    EXPECT_EQ(server->Sql()
                  .Value("SELECT group_concat(rate) FROM (SELECT rate FROM profiles ORDER BY rate)")
                  .toString(),
              "234,466");
    EXPECT_EQ(server->Sql().Value("SELECT count(*) FROM online_games WHERE kifu = ?", {kQuickMate}), 2);
}

TEST_F(TwoProcesses, AKilledGameComesBackToThePositionAndTheTimeLeft) {
    if (!InterruptedBy(SIGKILL, [](Player&) { std::raise(SIGKILL); })) return;
    server->Hub().Advance(12);
    BoardPlayer player(Restart());
    player.WaitUntil(IsOnlineGameRunning);
    EXPECT_EQ(player.Moves(), "7776FU3334FU");
    EXPECT_NEAR(player.Board<OnlineGameController>().clock->GetRestTime(), 18, 0.1);
}

TEST_F(TwoProcesses, AClosedWindowBooksOneLossOnceTheGameIsOver) {
    if (!InterruptedBy(0, [](Player& player) { player.Game().Quit(); })) return;
    server->Hub().Advance(60);
    Player player(Restart());
    player.WaitFor("ratingPage");
    EXPECT_TRUE(ResumeSequence::SequenceActive);
    player.Wait(2);
    player.Screenshot("settled");
    player.Tap("ratingPage/next");
    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
    EXPECT_EQ(SaveData::OnlineRate.Get(), 234);
    EXPECT_EQ(SaveData::OnlineDisconnectCountNow(), 1);
}

}  // namespace
