#pragma once

#include "tests/support/player.h"

// The running game, offscreen and without a server. It has run-long statics, so all benchmarks share one.
Player& TheGame();
