#pragma once

#include <memory>
#include <string>

#include "ai/ai_base.h"

// The player of a name on the command line: "cpu0" to "cpu15", made as the game makes them; "cpu1-material"
// to "cpu7-material" for the same level without the king-piece table; or "cpu8@FILE" to "cpu15@FILE" for an
// engine level played by another build of the engine's library, on an engine of its own. Throws UsageError
// for any other.
std::unique_ptr<AIBase> MakePlayer(const std::string& name);
