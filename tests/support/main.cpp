#include <gtest/gtest.h>

#include "persistence/storage/save_data.h"
#include "platform/frame_loop.h"
#include "platform/http.h"
#include "platform/log_queue.h"
#include "platform/pending_work.h"
#include "platform/run_long.h"
#include "tests/support/fixtures.h"
#include "tests/support/offscreen_process.h"

// Qt, the font libraries and the drivers keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6Qml\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

// Every test begins with the switches of the process, and the values that live for a run of the game, as a
// fresh process has them, whatever the one before it left set: the tests run in one process and in any order
// as well as each in a process of its own.
class FreshSwitches : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        Http::SetReachable(std::nullopt);
        TestClock::holdsForPendingWork = true;
        TestProfile::UseServer(TestProfile::kClosedPort, TestProfile::kClosedPort);
        RunLong::StartAfresh();
        // What the last test's threads queued for the log is not this test's.
        LogQueue::Shared().Drain();
    }
    // What a test left on its way ends with it: the reply to a call that it made, which reaches the game on
    // a frame, is not told to the next test.
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        (void)TestClock::AwaitInRealTime([] { return !PendingWork::Any(); }, 10);
        FrameLoop::Instance().RunPosted();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSwitches);
    const OffscreenProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
