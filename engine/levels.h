#pragma once

#include "engine/search.h"

namespace Engine {

using namespace std::chrono_literals;

// Levels 1 to 10. The nodes set the strength; the time only keeps a slow device from taking too long.
inline constexpr std::array<Limits, 10> kLevels{{
    {.nodes = 120, .time = 500ms, .noise = 140},
    {.nodes = 220, .time = 500ms, .noise = 120},
    {.nodes = 380, .time = 500ms, .noise = 105},
    {.nodes = 1'170, .time = 1000ms, .noise = 78},
    {.nodes = 3'600, .time = 1000ms, .noise = 55},
    {.nodes = 11'100, .time = 1500ms, .noise = 36},
    {.nodes = 34'000, .time = 2000ms, .noise = 22},
    {.nodes = 105'000, .time = 2000ms, .noise = 12},
    {.nodes = 325'000, .time = 2500ms, .noise = 6},
    {.nodes = 1'000'000, .time = 2800ms, .noise = 2},
}};

// For the gauge, which holds up the player's taps.
inline constexpr Limits kGlance{.nodes = 10'000, .time = 40ms};

}  // namespace Engine
