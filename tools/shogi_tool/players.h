#pragma once

#include <memory>
#include <string>

#include "ai/ai_base.h"

// The player of a name on the command line: "cpu0" to "cpu15", or "cpu1-material" to "cpu7-material" for the
// same level without the king-piece table. Throws UsageError for any other.
std::unique_ptr<AIBase> MakePlayer(const std::string& name);
