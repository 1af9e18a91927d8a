#pragma once

#include <cstdint>

// The game's random source. Each thread has a generator of its own, seeded from the system until Seed is
// called on it, so that a seeded worker repeats itself whatever the others do.
namespace Random {

void Seed(std::uint64_t seed);

// Uniform in [min, end); `min` when the range is empty.
int Range(int min, int end);

// Uniform in [min, max).
float Range(float min, float max);

}  // namespace Random
