#pragma once

#include "engine/search.h"

namespace Engine {

using namespace std::chrono_literals;

// Levels 1 to 10. The nodes set the strength; the time only keeps a slow device from taking too long.
inline constexpr std::array<Limits, 10> kLevels{{
    {.nodes = 100, .time = 500ms, .noise = 150},
    {.nodes = 180, .time = 500ms, .noise = 130},
    {.nodes = 260, .time = 500ms, .noise = 160},
    {.nodes = 900, .time = 1000ms, .noise = 85},
    {.nodes = 2'900, .time = 1000ms, .noise = 60},
    {.nodes = 9'300, .time = 1500ms, .noise = 40},
    {.nodes = 30'000, .time = 2000ms, .noise = 24},
    {.nodes = 97'000, .time = 2000ms, .noise = 13},
    {.nodes = 310'000, .time = 2500ms, .noise = 6},
    {.nodes = 1'000'000, .time = 2800ms, .noise = 2},
}};

// For the gauge, which holds up the player's taps.
inline constexpr Limits kGlance{.nodes = 10'000, .time = 40ms};

}  // namespace Engine
