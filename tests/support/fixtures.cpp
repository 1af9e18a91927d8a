#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>
#include <cmath>

#include "platform/file_extensions.h"
#include "platform/frame_loop.h"
#include "platform/pending_work.h"

namespace {

void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void TestProfile::WriteSettings(const QString& name, const QJsonObject& values) {
    BM::FileExtensions::CreateFile(Profile::Folder() + "/settings/" + name + ".json")
        ->write(QJsonDocument(values).toJson());
}

void TestClock::RunFrames(int count) {
    for (FrameLoop& loop = FrameLoop::Instance(); count > 0; --count) {
        if (!AwaitInRealTime([] { return !holdsForPendingWork || !PendingWork::Any(); })) {
            ADD_FAILURE() << "A reply or a worker never finished.";
            holdsForPendingWork = false;
        }
        loop.RunFrame(kFrame);
    }
}

void TestClock::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool TestClock::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (; seconds > 0 && !condition(); seconds -= kFrame) RunFrames();
    return condition();
}

bool TestClock::AwaitInRealTime(const std::function<bool()>& condition, double seconds) {
    const QDeadlineTimer limit(static_cast<qint64>(seconds * 1000));
    for (ProcessEvents(); !condition(); ProcessEvents()) {
        if (limit.hasExpired()) return false;
        QThread::usleep(200);
    }
    return true;
}
