#pragma once

#include <vector>

#include "engine/position.h"

namespace Engine {

// What repetition needs to know of a position.
struct Visit {
    std::uint64_t key;
    bool inCheck;

    static Visit Of(const Position& position) { return {position.Key(), position.InCheck()}; }
};

// A position and those that led to it.
struct Game {
    Position position;
    std::vector<Visit> earlier;

    void Play(Move move) {
        earlier.push_back(Visit::Of(position));
        position.Play(move);
    }
};

}  // namespace Engine
