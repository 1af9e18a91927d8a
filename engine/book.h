#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/position.h"

namespace Engine {

class Book {
public:
    // Replaces it by the lines of the opening data; false, and empty, when they are damaged.
    bool Load(std::span<const std::uint8_t> data);
    // None outside the book. A move comes up as often as there are lines that play it.
    Move Choose(const Position& position, std::uint64_t random) const;

private:
    std::unordered_map<std::uint64_t, std::vector<Move>> movesByKey;
};

}  // namespace Engine
