/*
 * Translates positions and moves to and from byte codes on a grid 16 cells wide, whose first row
 * and column are margin. ReadPosition turns down impossible input instead of repairing it.
 * ReadMove decodes nothing itself: it encodes generated moves with WriteMove and looks for a
 * match, so both directions share one encoding.
 */
#include "engine/formats.h"

#include <algorithm>

#include "engine/move_generator.h"

namespace Engine {
namespace {

constexpr int kRowLength = 16;
constexpr int kFromStand = 255;
constexpr int kUpperSide = 128;
enum Field { Origin, Destination, Promotion, MovedPiece };

// By HandKindOf; the first are the kings.
constexpr std::array kPiecesInSet{2, 18, 4, 4, 4, 4, 2, 2};

// Square 0 is cell 17 and square 80 is cell 153.
constexpr std::uint8_t CellOf(Square square) {
    return (RowOf(square) + 1) * kRowLength + ColumnOf(square) + 1;
}
constexpr std::uint8_t CodeOf(Piece piece) { return SideOf(piece) * kUpperSide + KindOf(piece); }

}  // namespace

std::optional<Position> ReadPosition(const std::int16_t* board, const std::uint8_t* upperStand,
                                     const std::uint8_t* lowerStand, Side turn) {
    Position position;
    std::array<int, kPiecesInSet.size()> counts{};
    for (Square square = 0; square < kSquareCount; ++square) {
        const int code = board[CellOf(square)];
        if (code == 0) continue;
        const Piece piece = PieceOf(code >= kUpperSide, code & (kKindCount - 1));
        // Encoding the piece again catches stray bits: 16 would come back as 0. But 128 survives
        // that as a White None, hence the second test.
        if (CodeOf(piece) != code || KindOf(piece) == None || KindOf(piece) == Gold + kPromotion) return {};
        position.Put(piece, square);
        ++counts[HandKindOf(piece)];
    }
    for (int kind = Pawn; kind < King; ++kind) {
        position.AddToHand(kBlack, Kind(kind), lowerStand[kind]);
        position.AddToHand(kWhite, Kind(kind), upperStand[kind]);
        counts[kind] += lowerStand[kind] + upperStand[kind];
    }
    const auto hasKing = [&](Side side) { return position.At(position.KingOf(side)) == PieceOf(side, King); };
    // Kings are counted at index 0, as King % 8 is 0. At most two in all and one found for each
    // side make exactly one each.
    if (!std::ranges::equal(counts, kPiecesInSet, std::less_equal()) || !hasKing(kBlack) ||
        !hasKing(kWhite)) {
        return {};
    }
    // InCheck is about the side to move, so the turn passes to the other side for this test.
    position.SetTurn(1 - turn);
    if (position.InCheck()) return {};
    position.SetTurn(turn);
    return position;
}

Move ReadMove(const Position& position, const MoveBytes& bytes) {
    MoveBuffer moves;
    Generate(position, Wanted::All, moves);
    for (const RankedMove& each : moves) {
        if (CellOf(each.move.To()) != bytes[Destination]) continue;
        const MoveBytes written = WriteMove(position, each.move);
        // The fifth byte, the captured piece, is not compared.
        const bool same = std::equal(bytes.begin(), bytes.begin() + MovedPiece + 1, written.begin());
        if (same && position.KeepsKingSafe(each.move)) return each.move;
    }
    return {};
}

MoveBytes WriteMove(const Position& position, Move move) {
    // To be called before the move is played, as the mover and the captured piece are read from
    // the position.
    return {move.IsDrop() ? std::uint8_t(kFromStand) : CellOf(move.From()), CellOf(move.To()),
            std::uint8_t(move.Promotes() * kPromotion), CodeOf(position.Mover(move)),
            CodeOf(position.At(move.To()))};
}

Side MoverOf(const MoveBytes& bytes) { return bytes[MovedPiece] >= kUpperSide; }

}  // namespace Engine
