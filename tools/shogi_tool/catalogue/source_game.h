#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A position of a game in which the side to move, not in check, mates by checks.
struct MateChance {
    int startTurn = 0;
    int plies = 0;  // of the shortest mate
    // Compares chances of the same length: the higher, the harder for a person.
    double difficulty = 0;
    // Of this position and of those a few plies before and after it in the game.
    std::vector<std::uint64_t> nearbyKeys;
};

// A game between two engine levels, from which problems are cut.
struct SourceGame {
    int number = 0;
    int weakerLevel = 0;
    std::string kifu;

    // Draws the players from Random. Black is mostly the stronger, since nearly all problems are Black's.
    static SourceGame Play(int number);

    int Plies() const;
    // Those near its end that would make fair problems.
    std::vector<MateChance> FindMateChances() const;
};
