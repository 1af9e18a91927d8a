#pragma once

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
