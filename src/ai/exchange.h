#pragma once

#include "rules/kyokumen.h"

// How far the players follow an exchange.
inline constexpr int kExchangeDepth = 4;

// What the capture `firstTe`, just made in `k`, stands to lose when both sides go on capturing on its square
// for at most `depthMax` moves, cheapest piece first: 0 or less. 0 for a move that captured nothing.
int qSearch(int depthMax, const Kyokumen& k, const Te& firstTe);
