#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/te.h"

// Scans a game for the short mates that could be cut out of it as problems.
namespace CheckmateAnalyzer {

// The longest three mates, the later of two equals first, as "number_start_length" joined by "_": for example
// "1_86_5_2_40_3". Empty when there is none. After a mate the scan goes on where that mate would have ended.
// The moves are trusted.
std::string AnalyzeKifuData(std::span<const Te> kifu);
std::string AnalyzeKifuData(std::string_view kifuStr);

}  // namespace CheckmateAnalyzer
