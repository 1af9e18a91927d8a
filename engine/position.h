#pragma once

#include "engine/attacks.h"

namespace Engine {

// A position with both kings. It is small enough that the search copies it rather than taking moves back.
class Position {
public:
    // The even start position.
    static Position Start();

    // For setting one up; SetTurn comes last.
    void Put(Piece piece, Square square);
    void AddToHand(Side side, Kind kind, int count);
    void SetTurn(Side side);

    Side Turn() const { return turn; }
    Piece At(Square square) const { return board[square]; }
    int Held(Side side, int kind) const { return hands[side][kind]; }
    Square KingOf(Side side) const { return kings[side]; }
    Bitboard PiecesOf(Side side) const { return bySide[side]; }
    Bitboard PawnsOf(Side side) const { return bySide[side] & byKind[Pawn]; }
    Bitboard Occupied() const { return bySide[kBlack] | bySide[kWhite]; }
    std::uint64_t Key() const { return key; }

    // The pieces that attack the king of the side to move.
    Bitboard Checkers() const { return checkers; }
    bool InCheck() const { return bool(checkers); }
    // The pieces of `side` among `occupied` that attack the square, were those the only pieces on the board.
    Bitboard Attackers(Side side, Square square, Bitboard occupied) const;

    // The piece before the move.
    Piece Mover(Move move) const {
        return move.IsDrop() ? PieceOf(turn, move.Dropped()) : board[move.From()];
    }
    // Whether the moved piece itself gives check.
    bool ChecksDirectly(Move move) const {
        return Reaches(Mover(move) + move.Promotes() * kPromotion, move.To(), kings[1 - turn], Occupied());
    }
    // Whether a generated move leaves the mover's king out of check.
    bool KeepsKingSafe(Move move) const;
    // Trusts the move.
    void Play(Move move);
    void Pass() { SetTurn(1 - turn); }

private:
    void Remove(Square square);
    void Toggle(Piece piece, Square square);

    Bitboard byKind[King + 1];  // by the way of moving: a horse is among the bishops and among the kings
    Bitboard bySide[2];
    Bitboard checkers;
    std::uint64_t key = 0;
    Piece board[kSquareCount]{};
    std::uint8_t hands[2][King]{};
    std::uint8_t kings[2]{};
    std::uint8_t turn = kBlack;
};

}  // namespace Engine
