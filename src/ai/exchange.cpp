#include "ai/exchange.h"

#include <algorithm>
#include <cstdlib>

#include "ai/evaluation.h"

namespace {

int Worth(KOMAINF koma) { return std::abs(Evaluation::PieceValue[koma]); }

// What `sengo` gains by taking `victim`; either side stops when going on would cost it. The attackers are
// those of the first position: a piece that an earlier capture would uncover does not join in.
int qdfs(int sengo, int movesLeft, KOMAINF victim, MoveList (&attackers)[2]) {
    MoveList& own = attackers[sengo];
    if (movesLeft <= 0 || own.empty()) return 0;
    Te* cheapest = std::ranges::min_element(own, {}, [](const Te& te) { return Worth(te.koma); });
    Te te = *cheapest;
    own.erase(cheapest);
    te.promote = Kyokumen::PromateJudge(te._from, te._to, te.koma, sengo);
    const int gain = Worth(victim) + Worth(te.KomaAfterMove()) - Worth(te.koma);
    return std::max(0, gain - qdfs(1 - sengo, movesLeft - 1, te.KomaAfterMove(), attackers));
}

}  // namespace

int qSearch(int depthMax, const Kyokumen& k, const Te& firstTe) {
    if (firstTe.capure == EMPTY) return 0;
    MoveList attackers[2] = {k.GetOute(1, firstTe._to), k.GetOute(0, firstTe._to)};
    return -qdfs(1 - OwnerOf(firstTe.koma), depthMax, k.At(firstTe._to), attackers);
}
