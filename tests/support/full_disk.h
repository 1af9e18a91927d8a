#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "app/l10n/localization.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

// Taps `button` and returns once the server has done what it asks, holding back its reply to `action`.
inline void TapWithTheReplyHeld(Player& player, TestServer& server, const QString& action,
                                const QString& button) {
    server.Hang(action);
    player.Tap(button);
    TestClock::RunFrames(2);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 1; }));
}

// The same, and then lets the reply arrive on a disk that has filled. Returns with `dialog` on screen, having
// checked that it says the storage is full.
inline void AnswerOntoAFullDisk(Player& player, TestServer& server, const QString& action,
                                const QString& button, const QString& dialog) {
    TapWithTheReplyHeld(player, server, action, button);
    {
        const FullDisk full;
        server.Release();
        player.WaitFor(dialog, 10);
    }
    EXPECT_TRUE(player.TextOf(dialog).contains(Localization::GetText("storage.full")))
        << player.TextOf(dialog).toStdString();
}

// Where the current test runs again, in namespaces of its own that need no privilege, with a small disk in
// memory of `size` (as mount writes it: "8m") mounted for it to fill; `variable` tells it the disk's folder.
// Outside, runs it there, expects it to pass and answers none; inside, answers the disk's folder.
inline std::optional<QString> OnASmallDisk(const char* variable, const char* size) {
    const QString disk = qEnvironmentVariable(variable);
    if (!disk.isEmpty()) return disk;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QTemporaryDir small;
    EXPECT_TRUE(PassesInsideNamespaces(QString("%1.%2").arg(test.test_suite_name(), test.name()), "-rm",
                                       QString("mount -t tmpfs -o size=%1 tmpfs \"$2\"").arg(size), variable,
                                       small.path(), {small.path()}));
    return std::nullopt;
}

// Writes into the disk until not one byte more goes in.
inline void FillToTheLastByte(const QString& disk) {
    const int file = open(QFile::encodeName(disk + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    const QByteArray block(64 * 1024, 'x');
    while (write(file, block.constData(), block.size()) > 0) {
    }
    while (write(file, "x", 1) == 1) {
    }
    EXPECT_EQ(errno, ENOSPC);
    close(file);
}
