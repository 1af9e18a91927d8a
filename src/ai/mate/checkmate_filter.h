#pragma once

#include <vector>

#include "rules/kyokumen.h"

struct KifuData;

// Picks a position for mate practice out of a record whose mate chances are marked.
namespace CheckmateFilter {

struct CheckmateInfo {
    int gameID = 0;
    int checkmateCount = 0;  // mating lines
    int checkmateDepth = 0;  // as the record marks it, not as found
    int startMoveCount = 0;  // the ply at which the mate starts
    int aiLevel = 0;
    int playTime = 0;
    int moveCount = 0;
    int playerTurn = 0;
    int playerResult = 0;
    int handTypeCount = 0;

    // True only when it holds for every field but the id.
    bool operator<=(const CheckmateInfo& other) const;
    bool operator>=(const CheckmateInfo& other) const { return other <= *this; }
};

inline constexpr CheckmateInfo minVal{0, 1, 1, 0, -3, -300, 5, 0, 0, 0};
inline constexpr CheckmateInfo maxVal{1 << 30, 5, 5, 200, 7, 9000, 250, 0, 0, 3};

// At most one: the first marked chance that passes the filter, or else the first marked.
std::vector<CheckmateInfo> Extract(const KifuData& kifuData, bool usesBoundFilter);

// Whether the mate ends a game of some length and, if asked, lies within the bounds above.
bool FilterCheckmate(const CheckmateInfo& info, bool usesBoundFilter);

// How many different kinds `sengo` holds.
int GetHandTypeCount(const Kyokumen& k, int sengo);

}  // namespace CheckmateFilter
