#pragma once

#include "tests/support/test_server.h"

// For tests of what a crash leaves behind: the test starts itself a second time, as the process that is
// killed.
struct Victim {
    // In the second process, which then talks to the first one's server; none in the first.
    static std::optional<Victim> Current();
    // Kills this process at the first log line that holds `text`, while the token lives.
    [[nodiscard]] static std::shared_ptr<void> DieAt(const QString& text);
    // Kills this process as soon as the preferences have next been written, while the token lives.
    [[nodiscard]] static std::shared_ptr<void> DieAtNextWrite();

    // Runs the second process with all its files in `folder`; false when it ended in another way. With
    // `killWhen`, this process kills it as soon as that holds, such as when the server holds a reply back.
    [[nodiscard]] static bool RunUntilKilled(TestServer& server, const QTemporaryDir& folder,
                                             const std::function<bool()>& killWhen = {});
    static QString ProfileIn(const QTemporaryDir& folder) { return folder.filePath("profile"); }

    QString profileFolder;
};
