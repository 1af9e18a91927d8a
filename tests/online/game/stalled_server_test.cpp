// Two real games, each a process of its own that this test starts again as the device, on the real hub of
// this process, which is stopped (SIGSTOP) in the middle of a game, as a machine that hangs stops a server,
// and then let go on (SIGCONT). The hub's clock runs on the machine's time, as in the server program, and the
// devices watch the hub as phones do. The first to look for an opponent moves first, and is to move when the
// server stops.

#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "tests/support/two_games.h"

namespace {

constexpr char kDevice[] = "SHOGI_STALLED_DEVICE";
constexpr char kToMove[] = "aoi";
constexpr char kWaiting[] = "ren";

struct Stall {
    const char* name;
    int seconds;
};

void PrintTo(const Stall& stall, std::ostream* out) { *out << stall.name; }

void Write(const QString& path, const QString& text = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// In a device's process: plays two moves, tells the test, and then goes on as a player would until its game
// is booked: back in the game after the stall, the player to move notes the time left and resigns. Then it
// tells the test the newest entry of its battle log.
void PlayThroughTheStall(const QString& folder, const QString& name) {
    Player::Options options = AtTheTitleAs(name);
    options.profileFolder = folder + "/" + name;
    BoardPlayer player(options);
    TwoGames::LookForAnOpponent(player, folder + "/" + name + ".waiting");
    TwoGames::PlayOwnHalf(player, "7776FU3334FU");
    // The last move has reached the hub.
    (void)TwoGames::AwaitWithFrames([] { return false; }, 1);
    Write(folder + "/" + name + ".ready");

    const QPointer before = &player.Board<OnlineGameController>();
    bool resigned = false;
    ASSERT_TRUE(TwoGames::AwaitWithFrames(
        [&] {
            if (!resigned && !before && IsOnlineGameRunning() && name == kToMove) {
                Write(folder + "/" + name + ".left",
                      QString::number(player.Board<OnlineGameController>().clock->GetRestTime()));
                resigned = true;
                player.Tap("resign");
                player.Tap("resignDialog/yes");
            }
            return SaveData::OnlineCountAll.Get() > 0;
        },
        180));
    (void)TwoGames::AwaitWithFrames([] { return false; }, 3);
    Write(folder + "/" + name + ".booked",
          SaveData::OnlineBattleLog.Get().split(',', Qt::SkipEmptyParts).last());
}

struct StalledServer : TwoGamesTest<Stall> {
    StalledServer() : TwoGamesTest(kDevice) {}
};

TEST_P(StalledServer, BooksOneResultOnBothSides) {
    if (const auto told = TwoGames(kDevice).Told(); told && told->size() == 2)
        return PlayThroughTheStall(told->at(0), told->at(1));
    const Stall stall = GetParam();
    OpenFor(kToMove, kWaiting);
    // The watchdogs look at the hub, as on a phone; the devices' frames run in real time.
    server->Sql().Run("UPDATE general_settings SET int1 = 1 WHERE id = 29");
    // As in the server program.
    QElapsedTimer sinceLastTick;
    sinceLastTick.start();
    QTimer tick;
    tick.callOnTimeout([&] { server->Hub().Tick(static_cast<double>(sinceLastTick.restart()) / 1000); });
    tick.start(50);

    StartInTurn(kToMove, kWaiting);
    AwaitFile(QString(kToMove) + ".ready");
    AwaitFile(QString(kWaiting) + ".ready");
    ASSERT_TRUE(QProcess::startDetached(
        "sh", {"-c", QString("kill -STOP %1; sleep %2; kill -CONT %1").arg(getpid()).arg(stall.seconds)}));
    games.AwaitEnd(kToMove, 0);
    games.AwaitEnd(kWaiting, 0);

    std::printf("booked %s and %s, the server recorded %s and %s, %s s were left\n",
                qPrintable(Read(folder.filePath(QString(kToMove) + ".booked"))),
                qPrintable(Read(folder.filePath(QString(kWaiting) + ".booked"))),
                qPrintable(ServerResult(kToMove)), qPrintable(ServerResult(kWaiting)),
                qPrintable(Read(folder.filePath(QString(kToMove) + ".left"))));
    // Each device booked what the server recorded.
    EXPECT_EQ(Read(folder.filePath(QString(kToMove) + ".booked")).section('_', 1), ServerResult(kToMove));
    EXPECT_EQ(Read(folder.filePath(QString(kWaiting) + ".booked")).section('_', 1), ServerResult(kWaiting));
    EXPECT_EQ(ServerResult(kWaiting), "0");
    if (stall.seconds < 30) {
        // Back within the move's time, with the time that was left before the stall.
        const QString left = Read(folder.filePath(QString(kToMove) + ".left"));
        ASSERT_FALSE(left.isEmpty());
        EXPECT_GT(left.toDouble(), 15) << "the hub charged the player for its stall";
        EXPECT_EQ(ServerResult(kToMove), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(For, StalledServer,
                         testing::Values(Stall{"NineteenSeconds", 19}, Stall{"FortyFiveSeconds", 45}),
                         [](const testing::TestParamInfo<Stall>& info) { return info.param.name; });

}  // namespace
