/*
 * Lists a piece's reachable squares by walking each of its directions from its square.
 */
#include "rules/game_program.h"

std::vector<Pos> GameProgram::GetGoAbleDirection(int dan, int suji) const {
    std::vector<Pos> squares;
    const Pos from(dan, suji);
    if (!from.OnBoard()) return squares;
    const KOMAINF koma = kyokumen.At(from);
    for (int index = 0; index < std::ssize(Direct); ++index) {
        if (!canGo(index, koma)) continue;
        for (Pos to = from + Direct[index]; to.OnBoard(); to = to + Direct[index]) {
            if (!IsSelf(OwnerOf(koma), kyokumen.At(to))) squares.push_back(to);
            // A stepping piece stops after one square; a sliding one stops at the first occupied
            // square, which was added above if capturable.
            if (!canJump(index, koma) || kyokumen.At(to) != EMPTY) break;
        }
    }
    return squares;
}
