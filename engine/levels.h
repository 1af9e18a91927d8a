#pragma once

#include "engine/search.h"

namespace Engine {

using namespace std::chrono_literals;

// Levels 1 to 10. The nodes set the strength; the time only keeps a slow device from taking too long.
inline constexpr std::array<Limits, 10> kLevels{{
    {.nodes = 300, .time = 500ms, .noise = 120},
    {.nodes = 700, .time = 500ms, .noise = 80},
    {.nodes = 1'500, .time = 500ms, .noise = 50},
    {.nodes = 4'000, .time = 1000ms, .noise = 35},
    {.nodes = 10'000, .time = 1000ms, .noise = 25},
    {.nodes = 25'000, .time = 1500ms, .noise = 18},
    {.nodes = 60'000, .time = 2000ms, .noise = 12},
    {.nodes = 150'000, .time = 2000ms, .noise = 9},
    {.nodes = 400'000, .time = 2500ms, .noise = 6},
    {.nodes = 1'000'000, .time = 2800ms, .noise = 4},
}};

// For the gauge, which holds up the player's taps.
inline constexpr Limits kGlance{.nodes = 10'000, .time = 40ms};

}  // namespace Engine
