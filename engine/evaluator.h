#pragma once

#include "engine/position.h"

namespace Engine {

// By kind, on the board.
inline constexpr int kWorth[kKindCount] = {0, 95,  270, 320, 470, 540, 740,  880,
                                           0, 540, 510, 520, 535, 0,   1020, 1230};

// What capturing the piece changes: one side loses it and the other has it in hand.
constexpr int CaptureGain(Piece piece) { return kWorth[KindOf(piece)] + kWorth[HandKindOf(piece)]; }

// A position at first sight.
class Evaluator {
public:
    // The position must outlive it.
    explicit Evaluator(const Position& position);

    // For the side to move.
    int Value() const;
    // A drop beside the other king that mates at once, if there is one. Not for a side in check.
    Move MatingDrop() const;

private:
    void AddPieces(Side side);
    int HandValue(Side side) const;
    int KingDanger(Side side) const;
    Bitboard KingExits(Side side) const;

    const Position& position;
    int pieceValues[2] = {};
    // The squares that a side's pieces, the king aside, attack at least once and at least twice.
    Bitboard once[2];
    Bitboard twice[2];
};

// What the mover comes out with if both sides go on capturing on the move's square while it pays.
int ExchangeValue(const Position& position, Move move);

}  // namespace Engine
