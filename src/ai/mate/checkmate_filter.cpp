/*
 * Replays a record from the initial layout and, at each marked ply it reaches, searches the
 * position for a mate within the marked depth. What is found becomes a candidate, and at most one
 * candidate is kept. The search restores the position it works on, so a single one serves for the
 * whole replay.
 */
#include "ai/mate/checkmate_filter.h"

#include <algorithm>

#include "ai/mate/checkmate_explorer.h"
#include "kifu/codec/kifu_data.h"
#include "rules/rules_log.h"

namespace {

constexpr int kEarliestStart = 51;
constexpr int kMostPliesToEnd = 5;

// Of several marks on one ply the last counts.
std::optional<int> MarkedDepth(const KifuData& kifuData, int ply) {
    // The signed size lets an empty list start at -1 and skip the loop.
    for (int mark = std::ssize(kifuData.checkmateStartIntList) - 1; mark >= 0; --mark) {
        if (kifuData.checkmateStartIntList[mark] == ply) return kifuData.checkmateDepthIntList.at(mark);
    }
    return std::nullopt;
}

}  // namespace

bool CheckmateFilter::CheckmateInfo::operator<=(const CheckmateInfo& other) const {
    using Info = CheckmateInfo;
    constexpr std::array kCompared{&Info::checkmateCount, &Info::checkmateDepth, &Info::startMoveCount,
                                   &Info::aiLevel,        &Info::playTime,       &Info::moveCount,
                                   &Info::playerTurn,     &Info::playerResult,   &Info::handTypeCount};
    // This is only a partial order: with one field lower and another higher, neither a <= b nor b
    // <= a holds, so neither can stand for the negation of the other.
    return std::ranges::all_of(kCompared, [&](int Info::*field) { return this->*field <= other.*field; });
}

std::vector<CheckmateFilter::CheckmateInfo> CheckmateFilter::Extract(const KifuData& kifuData,
                                                                     bool usesBoundFilter) {
    std::vector<CheckmateInfo> kept;
    CheckmateExplorer solver;
    Kyokumen position;
    position.InitLayout();
    const int moveCount = kifuData.kifu.size();
    for (int ply = 0; ply < moveCount; ++ply) {
        const int side = ply % 2;
        if (const std::optional<int> depth = MarkedDepth(kifuData, ply)) {
            if (solver.ComputeCheckmate(side, position, *depth) == 0) {
                RulesLog::Write("error !");
                break;
            }
            const CheckmateInfo info{.gameID = kifuData.id,
                                     .checkmateCount = solver.checkmateCount,
                                     .checkmateDepth = *depth,
                                     .startMoveCount = ply,
                                     .aiLevel = kifuData.level,
                                     .playTime = kifuData.time,
                                     .moveCount = moveCount,
                                     .playerTurn = kifuData.order,
                                     .playerResult = kifuData.result,
                                     .handTypeCount = GetHandTypeCount(position, side)};
            // The first marked ply enters unconditionally and later gives way only to one that
            // passes while it fails itself. With fail, pass, pass the second is kept.
            if (kept.empty() ||
                (FilterCheckmate(info, usesBoundFilter) && !FilterCheckmate(kept[0], usesBoundFilter))) {
                kept.assign(1, info);
            }
        }
        // A mark on this ply has been handled by now, so a record that ends in a malformed move
        // can still yield a candidate there.
        if (!kifuData.kifu[ply].IsWellFormed()) break;
        position.Move(side, kifuData.kifu[ply]);
    }
    return kept;
}

bool CheckmateFilter::FilterCheckmate(const CheckmateInfo& info, bool usesBoundFilter) {
    // In a game of 120 moves a start at ply 115 passes, with 5 left, and one at 114 does not.
    return info.startMoveCount >= kEarliestStart && info.moveCount - info.startMoveCount <= kMostPliesToEnd &&
           (!usesBoundFilter || (info >= minVal && info <= maxVal));
}

int CheckmateFilter::GetHandTypeCount(const Kyokumen& k, int sengo) {
    return std::ranges::count_if(k.Hand[sengo], [](int count) { return count > 0; });
}
