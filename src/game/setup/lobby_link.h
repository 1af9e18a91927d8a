#pragma once

#include <QString>
#include <functional>

#include "platform/run_long.h"

// What the lobby shares with online play, which sets the three actions.
struct LobbyLink {
    // Matching is by a room key that two friends have agreed on.
    static inline bool FriendMode = false;
    static inline QString FriendPassword = "";
    static inline const RunLong fresh{FriendMode, FriendPassword};

    // The lobby has opened.
    static inline std::function<void()> initialize;
    // Whether online play is locked after disconnections.
    static inline std::function<bool()> disconnectLockJudge;
    // All checks have passed: look for an opponent.
    static inline std::function<void()> findInternetMatch;

    static void FriendReset() {
        FriendMode = false;
        FriendPassword = "";
    }
};
