#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "rules/kyokumen.h"

// One game: the position, whose turn it is, and how often each position has occurred.
class GameProgram : public PieceRules {
public:
    using Pos = ::Pos;
    using Direction = ::Direction;
    using Te = ::Te;

    // The kanji numerals by rank digit.
    static constexpr std::array<const char*, 10> danStrings{
        "ZERO！！！！！！！！！", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

    Kyokumen kyokumen;
    int gameSengo = 0;
    // By ZobristHashKeyGen::generateByFullState; the move loop keeps the counts.
    std::unordered_map<std::uint64_t, int> sennichiteCheckLog;

    GameProgram() { kyokumen.InitLayout(); }

    // The squares that the piece there could reach, checks and pins aside.
    std::vector<Pos> GetGoAbleDirection(int dan, int suji) const;
};
