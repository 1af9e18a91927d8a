/*
 * Gives tests a profile, a disk that fills and a clock that they advance by hand. Server ports are
 * kept for the whole process and written into the settings of each profile as it opens. RunFrames
 * is the base of the other frame runners, and before each frame it waits through AwaitInRealTime,
 * which pumps Qt's events, until pending work and holds are gone.
 */
#include "tests/support/fixtures.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>
#include <cmath>
#include <csignal>

#include "platform/file_extensions.h"
#include "platform/frame_loop.h"
#include "platform/pending_work.h"

namespace {

// Deferred deletions are sent by hand because processEvents alone leaves them queued when no event
// loop runs.
void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WriteSettingsIn(const QString& folder, const QString& name, const QJsonObject& values) {
    // A profile on a storage that refuses to be written keeps the settings that it has.
    if (const auto file = BM::FileExtensions::CreateFile(folder + "/settings/" + name + ".json"))
        file->write(QJsonDocument(values).toJson());
}

struct Ports {
    int web = TestProfile::kClosedPort;
    int hub = TestProfile::kClosedPort;
} serverPorts;

}  // namespace

// Lowers only the soft limit. The hard one stays, so the destructor can raise the soft limit again
// without privileges.
FullDisk::FullDisk(std::uint64_t room) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    before = limit.rlim_cur;
    // A write past the limit is refused rather than ending the process.
    signal = std::signal(SIGXFSZ, SIG_IGN);
    // A soft limit above the hard one would be refused.
    limit.rlim_cur = std::min<rlim_t>(room, limit.rlim_max);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("the file size limit cannot be set");
}

FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = before;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);
}

QString SourcePath(const QString& path) { return SHOGI_SOURCE_DIR "/" + path; }
QString BuildPath(const QString& path) { return SHOGI_BUILD_DIR "/" + path; }

// The temporary folder is declared before the profile, so it exists when the profile opens and is
// removed only after the profile has closed.
TestProfile::TestProfile(const QString& folder) : profile(folder.isEmpty() ? temporary.path() : folder) {
    WriteServerAddress(Profile::Folder());
}

void TestProfile::WriteSettings(const QString& name, const QJsonObject& values) {
    WriteSettingsIn(Profile::Folder(), name, values);
}

void TestProfile::UseServer(int webPort, int hubPort) {
    // The ports are kept even when no profile is open; the next TestProfile writes them.
    serverPorts = {webPort, hubPort};
    if (Profile::IsOpen()) WriteServerAddress(Profile::Folder());
}

void TestProfile::WriteServerAddress(const QString& folder) {
    WriteSettingsIn(folder, "Url",
                    {{"_mvc", QJsonObject{{"_android", QString("http://127.0.0.1:%1").arg(serverPorts.web)}}},
                     {"_realtimeHub", QJsonObject{{"_port", serverPorts.hub}}}});
}

void TestClock::RunFrames(int count) {
    for (FrameLoop& loop = FrameLoop::Instance(); count > 0; --count) {
        if (!AwaitInRealTime([] { return (!holdsForPendingWork || !PendingWork::Any()) && !Hold::Any(); })) {
            ADD_FAILURE() << "A reply or a worker never finished.";
            // Otherwise each later frame would wait out the full limit again for the same pending
            // work. A Hold still stops the clock.
            holdsForPendingWork = false;
        }
        loop.RunFrame(kFrame);
    }
}

// Rounds, because a quotient just under a whole number would lose a frame if it were cut off: half
// a second is 30 frames.
void TestClock::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool TestClock::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so none runs if it already holds, and once more
    // after the last.
    for (; seconds > 0 && !condition(); seconds -= kFrame) RunFrames();
    return condition();
}

bool TestClock::RunInRealTime(const std::function<bool()>& condition, double seconds) {
    QElapsedTimer realTime;
    realTime.start();
    double played = 0;
    return AwaitInRealTime(
        [&] {
            // Runs at most one frame per poll, and only while game time is behind. With 40 ms
            // gone, three frames bring it to 50 ms, and the next waits for real time to pass that.
            if (played < realTime.elapsed() / 1000.0) {
                RunFrames();
                played += kFrame;
            }
            return condition();
        },
        seconds);
}

bool TestClock::AwaitInRealTime(const std::function<bool()>& condition, double seconds) {
    const QDeadlineTimer limit(static_cast<qint64>(seconds * 1000));
    // The condition is tested before the deadline, so one that comes true at the last moment still
    // counts.
    for (ProcessEvents(); !condition(); ProcessEvents()) {
        if (limit.hasExpired()) return false;
        QThread::usleep(200);
    }
    return true;
}

testing::AssertionResult PassesInsideNamespaces(const QString& test, const QString& options,
                                                const QString& setUp, const char* variable,
                                                const QString& value, const QStringList& more) {
    QProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    // The shell takes the words after its script as $0, $1 and so on: the test program, the
    // filter, and then `more` from $2.
    inside.start("unshare", QStringList{options, "sh", "-c", setUp + " && exec \"$0\" --gtest_filter=\"$1\"",
                                        QCoreApplication::applicationFilePath(), test} +
                                more);
    if (!inside.waitForFinished(240'000)) return testing::AssertionFailure() << "it did not end in 4 minutes";
    const QString told = inside.readAll();
    // The exit code is not enough, since a filter that matches no test also ends with 0.
    if (inside.exitCode() != 0 || !told.contains("[  PASSED  ] 1 test"))
        return testing::AssertionFailure() << told.toStdString();
    return testing::AssertionSuccess();
}
