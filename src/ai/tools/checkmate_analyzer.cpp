/*
 * Plays a game through on a board and, before each move, asks the solver whether the side to move
 * has a mate in at most five plies. The mates found are sorted and the first three become text.
 */
#include "ai/tools/checkmate_analyzer.h"

#include "ai/mate/pns_solver.h"
#include "kifu/codec/packed_kifu.h"

namespace {

constexpr int infoMax = 3;

// The order of the fields is the order of the sort: depth decides, then startIdx.
struct CheckmateInfo {
    int depth;
    int startIdx;

    auto operator<=>(const CheckmateInfo&) const = default;
};

// Limits rise so that the shortest mate is found first; 0 means none within five plies.
int ShortestMate(PNSSolver& solver, int side, Kyokumen& position) {
    for (int limit : {1, 3, 5}) {
        if (const int plies = solver.ComputeCheckmate(side, position, limit)) return plies;
    }
    return 0;
}

std::string ConvertInfo2Str(std::span<const CheckmateInfo> infos) {
    std::string text;
    for (int index = 0; index < std::min<int>(infos.size(), infoMax); ++index) {
        for (int number : {index + 1, infos[index].startIdx, infos[index].depth}) {
            text.append(text.empty() ? "" : "_").append(std::to_string(number));
        }
    }
    return text;
}

}  // namespace

std::string CheckmateAnalyzer::AnalyzeKifuData(std::span<const Te> kifu) {
    Kyokumen position;
    position.InitLayout();
    PNSSolver solver;
    std::vector<CheckmateInfo> infos;
    for (int ply = 0, nextExamined = 0; ply < std::ssize(kifu); ++ply) {
        if (const int depth = ply < nextExamined ? 0 : ShortestMate(solver, ply % 2, position)) {
            infos.push_back({depth, ply});
            // A mate of 5 found at ply 86 makes 91 the next ply examined; the moves between are
            // still played on the board.
            nextExamined = ply + depth;
        }
        position.Move(ply % 2, kifu[ply]);
    }
    std::ranges::sort(infos, std::greater());
    return ConvertInfo2Str(infos);
}

std::string CheckmateAnalyzer::AnalyzeKifuData(std::string_view kifuStr) {
    return AnalyzeKifuData(PackedKifu::StringToKifu(kifuStr));
}
