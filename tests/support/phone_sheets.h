#pragma once

#include "tests/support/player.h"

// What a person does with the sheets of the desktop's stand-ins.

// Waits for the video that has been asked for, watches it to its end and closes it.
inline void WatchVideo(Player& player) {
    player.WaitFor("testAd");
    player.WaitUntil([&] { return player.Find("testAd")->property("finished").toBool(); });
    player.Tap("testAd/close");
    TestClock::RunFrames(2);
}

// Closes that video before its end.
inline void SkipVideo(Player& player) {
    player.WaitFor("testAd");
    player.Tap("testAd/close");
    TestClock::RunFrames(2);
}
