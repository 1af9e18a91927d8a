#include "screens/developer/storage_test_components.h"

#include <future>
#include <thread>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/log_queue.h"
#include "platform/pending_work.h"
#include "takeover/used_takeover.h"

namespace DevTest {
namespace {

constexpr std::chrono::seconds kPause{1};

constexpr int dataCount = 500;
constexpr char key[] = "TESTDATA";
constexpr int kTailLines = 24;

// 126 moves: the pawns open, and then the rooks walk to and fro.
QString LongGame() { return "7776FU3334FU" + QString("2838HI8272HI3828HI7282HI").repeated(31); }

QString KeyOf(int entry) { return key + QString::number(entry); }

}  // namespace

Routine Test::Task(QString name) {
    Log::Info(name + "1");
    co_await UnscaledSeconds(kPause.count());
    Log::Info(name + "2");
    const std::future<void> step =
        std::async(std::launch::async, [name, pending = std::optional<PendingWork>(std::in_place)]() mutable {
            LogQueue::Shared().Enqueue(name + "3");
            std::this_thread::sleep_for(kPause);
            LogQueue::Shared().Enqueue(name + "4");
            pending.reset();
        });
    while (step.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) co_await NextFrame();
    co_await NextFrame();  // for the step's last queued line to be written first
    Log::Info(name + " End");
}

void TestUid::Start() {
    const QString uid = Assets::Settings("StorageTest")["uid"].toString();
    if (uid.isEmpty()) return;
    // The run's backup client asks about the uid stored so far before this one replaces it.
    UsedTakeover::Instance();
    BM::TakeoverCustom::Uid.Set(uid);
    (void)Preferences::Flush();  // a developer's tool: the log says when it is not written
}

void PlayerPlefsDataTest::TestDataSave() {
    const QString dataS = LongGame();
    for (int entry = 0; entry < dataCount; ++entry) Preferences::SetString(KeyOf(entry), dataS);
    (void)Preferences::Flush();  // a developer's tool: the log says when it is not written
}

void PlayerPlefsDataTest::TestDataLoad() {
    QString all;
    for (int entry = 0; entry < dataCount; ++entry) {
        all += Preferences::GetString(KeyOf(entry), metaObject()->className());
    }
    Log::Info("aa" + QString::number(all.size()));
}

LogTail::LogTail() {
    listening = Log::Listen([this](Log::Level, const QString& text) {
        const auto append = [this, line = text.section('\n', 0, 0)] {
            SetLines((Lines() << line).mid(Lines().size() < kTailLines ? 0 : 1));
        };
        QMetaObject::invokeMethod(this, append, Qt::QueuedConnection);
    });
}

}  // namespace DevTest

REGISTER_QML_TYPE(DevTest::Test)
REGISTER_QML_TYPE(DevTest::TestUid)
REGISTER_QML_TYPE(DevTest::PlayerPlefsDataTest)
REGISTER_QML_TYPE(DevTest::LogTail)
#include "moc_storage_test_components.cpp"
