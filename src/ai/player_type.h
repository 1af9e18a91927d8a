#pragma once

#include <cstdint>

// Who plays a side. The numbers are stored in settings and records.
// clang-format off
enum class PlayerType : std::int32_t {
    Player = -1,  // a person
    Cpu0, Cpu1, Cpu2, Cpu3, Cpu4, Cpu5, Cpu6, Cpu7,
    Cpu8, Cpu9, Cpu10, Cpu11, Cpu12, Cpu13, Cpu14, Cpu15,
    CheckmateCpu,  // the defender of a mate problem
    Cpu16,
};
// clang-format on

// The search engine's level for Cpu8 to Cpu15.
constexpr int EngineLevelOf(PlayerType type) { return static_cast<int>(type) - 5; }
