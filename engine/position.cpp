/*
 * Builds and updates a shogi position, keeping the board, the bitboards, the king squares and the
 * hash key in step. Put, Remove and AddToHand each change one thing together with its share of the
 * key. Play strings them together and ends by passing the turn, which works out the checkers anew
 * from the finished board. KeepsKingSafe asks the same attack question before the move is played.
 */
#include "engine/position.h"

#include <array>

namespace Engine {
namespace {

// Keys are sums, so that a hand's share is its count times one number. The lowest bit is the side to move.
constexpr int kInHand = kSquareCount;
constexpr auto kKeys = [] {
    std::array<std::array<std::uint64_t, kSquareCount + 1>, kPieceCount> keys{};
    std::uint64_t number = 0;
    for (auto& ofPiece : keys) {
        for (std::uint64_t& key : ofPiece) key = Scramble(++number) << 1;
    }
    return keys;
}();

}  // namespace

Position Position::Start() {
    constexpr Kind kBackRow[9] = {Lance, Knight, Silver, Gold, King, Gold, Silver, Knight, Lance};
    Position position;
    const auto putPair = [&](Kind kind, Square blacks) {
        position.Put(PieceOf(kBlack, kind), blacks);
        position.Put(PieceOf(kWhite, kind), kSquareCount - 1 - blacks);
    };
    for (int column = 0; column < 9; ++column) {
        putPair(kBackRow[column], SquareAt(8, column));
        putPair(Pawn, SquareAt(6, column));
    }
    putPair(Bishop, SquareAt(7, 1));
    putPair(Rook, SquareAt(7, 7));
    return position;
}

void Position::Toggle(Piece piece, Square square) {
    const Bitboard bit = Bitboard::Of(square);
    const Kind kind = KindOf(piece);
    bySide[SideOf(piece)] ^= bit;
    // Lesser promoted pieces are filed under Gold. A kind from Horse on is in two sets, King for
    // its steps and its unpromoted kind for its slides, and Attackers needs both.
    byKind[kind <= King ? kind : kind < Horse ? Gold : King] ^= bit;
    if (kind >= Horse) byKind[HandKindOf(piece)] ^= bit;
}

void Position::Put(Piece piece, Square square) {
    Toggle(piece, square);
    board[square] = piece;
    key += kKeys[piece][square];
    if (KindOf(piece) == King) kings[SideOf(piece)] = square;
}

void Position::Remove(Square square) {
    Toggle(board[square], square);
    key -= kKeys[board[square]][square];
    board[square] = None;
}

void Position::AddToHand(Side side, Kind kind, int count) {
    hands[side][kind] += count;
    // The product wraps, so a count of -1 takes one share off again.
    key += kKeys[PieceOf(side, kind)][kInHand] * count;
}

void Position::SetTurn(Side side) {
    key ^= turn ^ side;
    turn = side;
    checkers = Attackers(1 - side, kings[side], Occupied());
}

Bitboard Position::Attackers(Side side, Square square, Bitboard occupied) const {
    // A piece attacks the square from wherever the other side's piece of that kind would attack from it.
    const auto inReach = [&](Kind kind) {
        return kTables.reach[PieceOf(1 - side, kind)][square] & byKind[kind];
    };
    const Bitboard own = bySide[side] & occupied;
    Bitboard attackers =
        (inReach(Pawn) | inReach(Knight) | inReach(Silver) | inReach(Gold) | inReach(King)) & own;
    for (Square from : (inReach(Lance) | inReach(Bishop) | inReach(Rook)) & own) {
        if (!(Between(from, square) & occupied)) attackers |= Bitboard::Of(from);
    }
    return attackers;
}

bool Position::KeepsKingSafe(Move move) const {
    // A drop vacates no square and so uncovers no attack. Whether it answers a check already given
    // is not tested here.
    if (move.IsDrop()) return true;
    const Square king = kings[turn];
    const bool kingMoves = move.From() == king;
    if (!kingMoves && kTables.lines[king][move.From()] == kLineCount) return true;
    const Bitboard to = Bitboard::Of(move.To());
    // With the origin cleared, a moving king cannot shield its new square from a slider behind it.
    const Bitboard occupied = (Occupied() ^ Bitboard::Of(move.From())) | to;
    // A piece about to be captured is still in bySide, so its square is taken out of the
    // attackers.
    return !(Attackers(1 - turn, kingMoves ? move.To() : king, occupied) - to);
}

void Position::Play(Move move) {
    // Read first, since Remove empties the origin.
    const Piece mover = Mover(move);
    if (move.IsDrop()) {
        AddToHand(turn, move.Dropped(), -1);
    } else {
        Remove(move.From());
    }
    if (const Piece captured = board[move.To()]) {
        // Toggle flips bits, so the destination has to be empty before Put.
        Remove(move.To());
        AddToHand(turn, HandKindOf(captured), 1);
    }
    Put(mover + move.Promotes() * kPromotion, move.To());
    Pass();
}

}  // namespace Engine
