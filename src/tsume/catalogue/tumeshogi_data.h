#pragma once

#include <string>

// A mate problem: a game from the even start position, cut where the side to move can mate.
struct TumeshogiData {
    int id = 0;         // names the source game; nothing in play reads it
    int startTurn = 0;  // the plies that lead to the problem; White attacks when they are odd
    int te_num = 0;     // the plies of the mate
    // A packed move string. It goes on as the game did, which need not be the solution.
    std::string kifu;

    bool operator==(const TumeshogiData&) const = default;
};
