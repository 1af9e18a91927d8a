/*
 * Plays one test in several processes: the first starts copies of the program, and the environment
 * variable tells each copy that it is a copy and where the server listens. The first process waits
 * for the others in real time, while a process that holds a game also runs frames as it waits.
 * Marker files show how far a game has come.
 */
#include "tests/support/two_games.h"

#include <QFile>

#include "platform/string_extensions.h"

std::optional<QStringList> TwoGames::Told() const {
    const QStringList told = qEnvironmentVariable(variable).split('\n');
    // An unset variable splits into one empty entry, so fewer than two means the first process.
    // Two ports with no further lines give an empty list, not none.
    if (told.size() < 2) return std::nullopt;
    TestProfile::UseServer(told[0].toInt(), told[1].toInt());
    return told.mid(2);
}

void TwoGames::Share(TestServer& server) {
    server.hubClockRuns = false;
    server.Sql().Run("UPDATE general_settings SET int1 = 0 WHERE id = 29");
}

QProcess& TwoGames::Start(TestServer& server, const QString& name, const QStringList& lines,
                          const QString& temporary) {
    QProcess& process = processes[name];
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary);
    environment.insert(
        variable,
        (QStringList{QString::number(server.Game().Port()), QString::number(server.Hub().Port())} + lines)
            .join('\n'));
    process.setProcessEnvironment(environment);
    // Errors join the normal output, so a copy's failed checks show up in Output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    return process;
}

QByteArray TwoGames::Output() {
    QByteArray output;
    for (auto& [name, process] : processes) output += "--- " + name.toUtf8() + "\n" + process.readAll();
    return output;
}

void TwoGames::AwaitEnd(const QString& name, int exitCode) {
    QProcess& process = processes[name];
    ASSERT_TRUE(
        TestClock::AwaitInRealTime([&] { return process.state() == QProcess::NotRunning; }, kPatience))
        << name.toStdString();
    // The output is read only when the codes differ; after a match OutputOf still finds it.
    ASSERT_EQ(process.exitCode(), exitCode) << name.toStdString() << process.readAll().toStdString();
}

bool TwoGames::AwaitWithFrames(const std::function<bool()>& condition, double seconds) {
    return TestClock::RunInRealTime(condition, seconds);
}

void TwoGames::AwaitMatch(BoardPlayer& player) {
    ASSERT_TRUE(AwaitWithFrames([] { return OnlineManager::Instance->GetReady; }));
    player.WaitUntil(IsOnlineGameRunning);
}

void TwoGames::LookForAnOpponent(BoardPlayer& player, const QString& waiting,
                                 const std::function<void()>& look) {
    player.Wait(1);
    look ? look() : player.Tap("online");
    // Either state will do, since the opponent may already be there when this first looks.
    ASSERT_TRUE(
        AwaitWithFrames([] { return OnlineManager::IsWaiting() || OnlineManager::Instance->GetReady; }));
    Touch(waiting);
    AwaitMatch(player);
}

void TwoGames::Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

void TwoGames::PlayOwnHalf(BoardPlayer& player, const QString& moves) {
    const auto& game = player.Board<OnlineGameController>();
    for (int turn = 0; const QString& move : StringExtensions::SubstringAtCount(moves, Te::kTextLength)) {
        // Where isSente is 1, plies 0, 2 and 4 are played here and the others only awaited. The
        // count has gone up by the time of the wait, so ply 0 waits for gameTurn 1.
        if (turn++ % 2 != OnlineManager::Instance->isSente) player.Play(move);
        ASSERT_TRUE(AwaitWithFrames([&] { return game.gameTurn() >= turn && !game.animating; }));
    }
}
