#pragma once

#include <cstdint>

#include "rules/kyokumen.h"

// The number of legal move sequences of `depth` plies: the usual proof of a move generator.
std::uint64_t Perft(Kyokumen& kyokumen, int sengo, int depth);
