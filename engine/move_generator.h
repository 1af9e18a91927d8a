#pragma once

#include <memory>
#include <vector>

#include "engine/position.h"

namespace Engine {

struct RankedMove {
    Move move;
    int rank;
};

// No position that 40 pieces can make comes near the capacity.
class MoveBuffer {
public:
    MoveBuffer() {}

    void Add(Move move) { std::construct_at(moves + count++, RankedMove{move, 0}); }
    RankedMove* begin() { return moves; }
    RankedMove* end() { return moves + count; }

private:
    static constexpr int kCapacity = 768;

    int count = 0;
    // The union leaves the entries uninitialised.
    union {
        RankedMove moves[kCapacity];
    };
};

enum class Wanted {
    Forcing,  // captures and pawn promotions
    Quiet,    // the rest; neither kind holds a move that declines a promotion which could only gain
    All,
};

// Appends moves that are legal if Position::KeepsKingSafe says so. In check they are all attempts to escape.
void Generate(const Position& position, Wanted wanted, MoveBuffer& moves);

bool IsForcing(const Position& position, Move move);
std::vector<Move> LegalMoves(const Position& position);
bool HasLegalMove(const Position& position);
// Whether the move, which gives check, leaves no answer.
bool Mates(const Position& position, Move move);

}  // namespace Engine
