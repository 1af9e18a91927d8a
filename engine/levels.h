#pragma once

#include "engine/search.h"

namespace Engine {

using namespace std::chrono_literals;

// Levels 1 to 10. The nodes set the strength; the time only keeps a slow device from taking too long.
inline constexpr std::array<Limits, 10> kLevels{{
    {.nodes = 300, .time = 500ms, .noise = 120},
    {.nodes = 700, .time = 500ms, .noise = 80},
    {.nodes = 420, .time = 500ms, .noise = 100},
    {.nodes = 1'400, .time = 1000ms, .noise = 75},
    {.nodes = 4'500, .time = 1000ms, .noise = 50},
    {.nodes = 14'000, .time = 1500ms, .noise = 32},
    {.nodes = 48'000, .time = 2000ms, .noise = 18},
    {.nodes = 170'000, .time = 2000ms, .noise = 8},
    {.nodes = 450'000, .time = 2500ms, .noise = 5},
    {.nodes = 1'000'000, .time = 2800ms, .noise = 2},
}};

// For the gauge, which holds up the player's taps.
inline constexpr Limits kGlance{.nodes = 10'000, .time = 40ms};

}  // namespace Engine
