#pragma once

#include <span>

#include "ai/kp.h"
#include "rules/kyokumen.h"

// What a position is worth without looking ahead, always to the first player.
namespace Evaluation {

// By piece code; the second player's pieces count negative.
inline constexpr std::array<int, kKomaCodes> PieceValue = [] {
    std::array<int, kKomaCodes> values{0,    87,  232, 257, 369, 444, 569, 642,
                                       9999, 534, 489, 510, 495, 444, 827, 945};
    for (int koma = FU; koma <= RY; ++koma) values[koma + ENEMY] = -values[koma];
    return values;
}();

// By kind. A piece in hand can go anywhere, so it is worth more than on the board.
inline constexpr std::array<int, 9> HandValue{0, 104, 278, 308, 443, 533, 683, 770, 9999};

// Material, on the board and in hand.
int EvaluateKomawari(const Kyokumen& k);

// The king-piece term. A missing king contributes nothing.
int EvaluateLayout(const KP::Table& table, const Kyokumen& k);

// The sum of both.
int Evaluate(const KP::Table& table, const Kyokumen& k);

// Sets `values[i]` to what Evaluate gives after `moves[i]`, at a fraction of the cost, and fills each move's
// `capure`. `k` is restored.
void EvaluateMoves(const KP::Table& table, int sengo, Kyokumen& k, MoveList& moves, std::span<int> values);

}  // namespace Evaluation
