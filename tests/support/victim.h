#pragma once

#include "tests/support/test_server.h"

// For tests of what a crash leaves behind: the test starts itself a second time, as the process that is
// killed.
struct Victim {
    // In the second process, which then talks to the first one's server; none in the first.
    static std::optional<Victim> Current();
    // Kills this process at the first log line that holds `text`, while the token lives.
    [[nodiscard]] static std::shared_ptr<void> DieAt(const QString& text);

    // Runs the second process with all its files in `folder`; false when it ended in another way.
    [[nodiscard]] static bool RunUntilKilled(TestServer& server, const QTemporaryDir& folder);
    static QString ProfileIn(const QTemporaryDir& folder) { return folder.filePath("profile"); }

    QString profileFolder;
};
