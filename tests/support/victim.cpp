#include "tests/support/victim.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>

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
        if (line.contains(text)) std::raise(SIGKILL);
    });
}

bool Victim::RunUntilKilled(TestServer& server, const QTemporaryDir& folder) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder.path());
    environment.insert(kOrders, ProfileIn(folder) + '\n' + QString::number(server.Game().Port()));
    QProcess victim;
    victim.setProcessEnvironment(environment);
    victim.start(QCoreApplication::applicationFilePath(),
                 {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    return TestClock::AwaitInRealTime([&] { return victim.state() == QProcess::NotRunning; }) &&
           victim.exitCode() == SIGKILL;
}
