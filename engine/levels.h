#pragma once

#include "engine/search.h"

namespace Engine {

using namespace std::chrono_literals;

// Levels 1 to 10. The nodes set the strength; the time only keeps a slow device from taking too long.
inline constexpr std::array<Limits, 10> kLevels{{
    {.nodes = 600, .time = 500ms, .noise = 90},
    {.nodes = 2'000, .time = 500ms, .noise = 50},
    {.nodes = 6'000, .time = 1000ms, .noise = 25},
    {.nodes = 12'000, .time = 1000ms, .noise = 20},
    {.nodes = 24'000, .time = 1500ms, .noise = 16},
    {.nodes = 50'000, .time = 1500ms, .noise = 12},
    {.nodes = 100'000, .time = 2000ms, .noise = 10},
    {.nodes = 200'000, .time = 2000ms, .noise = 8},
    {.nodes = 450'000, .time = 2500ms, .noise = 6},
    {.nodes = 1'000'000, .time = 2800ms, .noise = 4},
}};

// For the gauge, which holds up the player's taps.
inline constexpr Limits kGlance{.nodes = 10'000, .time = 40ms};

}  // namespace Engine
