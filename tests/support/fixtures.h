#pragma once

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "platform/log.h"
#include "platform/log_queue.h"
#include "platform/profile.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A file of the project, and one of the build folder, by its path there.
QString SourcePath(const QString& path);
QString BuildPath(const QString& path);

// Runs the test `test` again, in namespaces of its own that the shell line `setUp` prepares before it ends
// with `exec "$0" --gtest_filter="$1"`, through `unshare` with `options`; `variable` set to `value` there
// tells the test that it runs inside. Holds when the test passed there.
testing::AssertionResult PassesInsideNamespaces(const QString& test, const QString& options,
                                                const QString& setUp, const char* variable,
                                                const QString& value, const QStringList& more = {});

// An open profile: a fresh one in a temporary folder, or the one in `folder`. Its "Url" settings name the
// TestServer while there is one, and otherwise a closed port, never a server that happens to run here.
class TestProfile {
public:
    explicit TestProfile(const QString& folder = {});

    // Overrides the built-in settings of that name.
    static void WriteSettings(const QString& name, const QJsonObject& values);

    static constexpr int kClosedPort = 1;
    // Points the open profile, and those opened later, at a server on these loopback ports.
    static void UseServer(int webPort, int hubPort);
    // Points the profile of another process there too.
    static void WriteServerAddress(const QString& folder);

private:
    QTemporaryDir temporary;
    Profile profile;
};

// Collects the log while it lives.
class LogRecorder {
public:
    // Also what other threads have queued so far.
    bool Holds(const QString& part) const {
        LogQueue::Shared().Drain();
        return lines.join('\n').contains(part);
    }

    QStringList lines;
    QStringList errors;

private:
    std::shared_ptr<void> token = Log::Listen([this](Log::Level level, const QString& line) {
        lines.append(line);
        if (level == Log::Level::Error) errors.append(line);
    });
};

// While it lives, every write of this process into a file fails once the file would pass `room` bytes, as on
// a disk that has filled: a write may be cut short, and the next one is refused. Needs no privileges.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::uint64_t before = 0;
    void (*signal)(int) = nullptr;
};

// The clock in the test's hand. It stands still while any PendingWork lives, so that no time-out fires that a
// player would not see; a test of a hanging server switches that off.
namespace TestClock {

inline constexpr double kFrame = 1.0 / 60;
inline bool holdsForPendingWork = true;

// Holds the clock while it lives, also where it does not hold for PendingWork: for a reply that is known to
// be on its way.
class Hold {
public:
    Hold() { ++count; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { --count; }

    static bool Any() { return count > 0; }

private:
    static inline int count = 0;
};

void RunFrames(int count = 1);
void RunSeconds(double seconds);
// Runs frames until `condition` holds; false when `seconds` of game time were not enough.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
// Lets real time pass, without frames, until `condition` holds; for other threads and processes.
[[nodiscard]] bool AwaitInRealTime(const std::function<bool()>& condition, double seconds = 60);
// Runs frames until `condition` holds, no faster than real time, as a phone would; false when `seconds` of
// real time were not enough. For a game that waits on another process or on the network, whose own clock must
// not run ahead of them.
bool RunInRealTime(const std::function<bool()>& condition, double seconds);

}  // namespace TestClock
