/*
 * Draws uniform numbers from a generator of the calling thread.
 */
#include "platform/random.h"

#include <random>

namespace {
thread_local std::mt19937_64 generator{std::random_device{}()};
}

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

int Random::Range(int min, int end) {
    // An empty range returns without drawing, which leaves a seeded sequence where it was.
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(generator);
}

float Random::Range(float min, float max) {
    return max <= min ? min : std::uniform_real_distribution(min, max)(generator);
}
