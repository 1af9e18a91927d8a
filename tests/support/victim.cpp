/*
 * Runs the current test again in a second process that gets killed, so that the first can look at
 * the files left in the folder. The second finds its orders in the environment, and dies by its
 * own signal or by the first one's kill.
 */
#include "tests/support/victim.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>

#include "platform/preferences.h"

namespace {
constexpr char kOrders[] = "SHOGI_VICTIM";  // the profile's folder and the server's port, a line each
}

std::optional<Victim> Victim::Current() {
    const QStringList orders = qEnvironmentVariable(kOrders).split('\n');
    if (orders.size() != 2) return std::nullopt;
    TestProfile::UseServer(orders[1].toInt(), TestProfile::kClosedPort);
    return Victim{orders[0]};
}

std::shared_ptr<void> Victim::DieAt(const QString& text) {
    return Log::Listen([text](Log::Level, const QString& line) {
        // SIGKILL cannot be caught, so no destructor runs and nothing buffered in the process is
        // written on the way out.
        if (line.contains(text)) std::raise(SIGKILL);
    });
}

std::shared_ptr<void> Victim::DieAtNextWrite() {
    return Preferences::ListenToWrites([] { std::raise(SIGKILL); });
}

bool Victim::RunUntilKilled(TestServer& server, const QTemporaryDir& folder,
                            const std::function<bool()>& killWhen) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder.path());
    environment.insert(kOrders, ProfileIn(folder) + '\n' + QString::number(server.Game().Port()));
    QProcess victim;
    victim.setProcessEnvironment(environment);
    victim.start(QCoreApplication::applicationFilePath(),
                 {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const bool ended = TestClock::AwaitInRealTime([&] {
        if (killWhen && victim.state() == QProcess::Running && killWhen()) victim.kill();
        return victim.state() == QProcess::NotRunning;
    });
    // With killWhen, a victim that finished before the kill gives false. Without it, the exit code
    // must be the signal's number, so a normal end with 0 or 1 gives false.
    return ended && (killWhen ? victim.exitStatus() == QProcess::CrashExit : victim.exitCode() == SIGKILL);
}
