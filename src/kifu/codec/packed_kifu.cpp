/*
 * Converts between move lists and text that holds Te::kTextLength characters a move. The
 * StringToKifu functions only decode, with the sides alternating from 0, while Validate also plays
 * each move on a position and stops at the first that is not legal.
 */
#include "kifu/codec/packed_kifu.h"

#include <stdexcept>

#include "rules/plain_text.h"

namespace {

constexpr const char* kIncomplete = "The move list ends in an incomplete move";

// Must run before the text is cut into moves: "PROMOTED" is six characters longer than "OU" and
// would shift everything after it.
std::string WithCurrentKingCode(std::string_view data) { return ReplaceAll(data, "PROMOTED", "OU"); }

}  // namespace

std::string PackedKifu::KifuToString(std::span<const Te> kifu) {
    std::string text;
    for (const Te& te : kifu) text += te.PrintData();
    return text;
}

std::vector<Te> PackedKifu::StringToKifu(std::string_view data) {
    return KifuUtility::StringToKifu(WithCurrentKingCode(data));
}

std::vector<Te> KifuUtility::StringToKifu(std::string_view data) {
    if (data.size() % Te::kTextLength != 0) throw std::out_of_range(kIncomplete);
    std::vector<Te> kifu;
    kifu.reserve(data.size() / Te::kTextLength);
    for (; !data.empty(); data.remove_prefix(Te::kTextLength)) {
        // The number of moves so far is the ply, and its parity is the side to move.
        kifu.push_back(Te::DecodeUnchecked(data, kifu.size() % 2));
    }
    return kifu;
}

PackedKifu::Replay PackedKifu::Validate(std::string_view data, int teai) {
    // Tested before TeaiName is asked. The replay then has no moves, only a start position and the
    // error.
    if (teai < 0 || teai >= Kyokumen::kTeaiCount) {
        return {.kyokumen = Kyokumen::Start(), .error = "Unknown handicap " + std::to_string(teai)};
    }
    return Validate(data, Kyokumen::Start(Kyokumen::TeaiName(teai)), 0);
}

PackedKifu::Replay PackedKifu::Validate(std::string_view data, const Kyokumen& start, int sengo) {
    Replay replay{.kyokumen = start, .sengo = sengo & 1};
    // Kept in a named local because rest is only a view into it.
    const std::string text = WithCurrentKingCode(data);
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(Te::kTextLength)) {
        if (rest.size() < Te::kTextLength) {
            replay.error = kIncomplete;
            break;
        }
        const Te decoded = Te::DecodeUnchecked(rest, replay.sengo);
        // The move that FindLegalMove returns is the one played and kept, not the decoded one.
        const std::optional<Te> te = replay.kyokumen.FindLegalMove(replay.sengo, decoded);
        if (!te) {
            replay.error =
                "Move " + std::to_string(replay.moves.size() + 1) +
                (decoded.IsWellFormed() ? " is illegal: " + decoded.PrintData() : " is unreadable");
            break;
        }
        replay.kyokumen.Move(replay.sengo, *te);
        replay.moves.push_back(*te);
        replay.sengo = 1 - replay.sengo;
    }
    return replay;
}
