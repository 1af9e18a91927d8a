#pragma once

#include "game/loop/play_statistics.h"
#include "persistence/wire/online_records.h"

// What a finished online game adds to the statistics, on this device and on the server.
struct OnlineGameReport {
    QString playId;
    // With its rating after the game.
    const OnlineDto& enemy;
    int side = 0;
    // 0 a win, 1 a loss, 2 a draw.
    int result = 0;
    int moves = 0;
    // By side.
    std::array<int, 2> checks{};
    const PlayStatistics& statistics;

    // For rated games only.
    void CountLocally() const;
    void SendOpenings() const;
};

// Adds a win to the player's scores in the rankings, while the server takes them.
void RankingScorePlusCheck(bool win);
