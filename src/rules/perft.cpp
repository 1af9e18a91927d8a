/*
 * Counts move sequences by recursion, playing each move on the shared position; the last ply is
 * counted from the list's size.
 */
#include "rules/perft.h"

std::uint64_t Perft(Kyokumen& kyokumen, int sengo, int depth) {
    if (depth <= 0) return 1;
    MoveList moves = kyokumen.MakeMoves(sengo);
    if (depth == 1) return moves.size();
    std::uint64_t count = 0;
    for (Te& te : moves) {
        const ScopedMove made(kyokumen, sengo, te);
        count += Perft(kyokumen, 1 - sengo, depth - 1);
    }
    return count;
}
