/*
 * Searches for a forced mate by alternating checks and replies, with the attacker moving at even
 * depths and the defender at odd ones. Attack looks for the shortest mate and Defend for the
 * longest; plies of 0 mean no mate within the limit. The moves found travel through the members
 * firstTe, secondTe and secondTe_work.
 */
#include "ai/mate/checkmate_explorer.h"

int CheckmateExplorer::ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int depth, bool onRoot) {
    int countVal = 0;
    return ComputeCheckmate(sengo, k, depthMax, countVal, depth, onRoot);
}

int CheckmateExplorer::ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int& countVal, int depth,
                                        bool onRoot) {
    const Mate mate = depth % 2 == 0 ? Attack(sengo, k, depthMax, depth) : Defend(sengo, k, depthMax, depth);
    if (onRoot && depth == 1 && mate.plies != 1) secondTe = secondTe_work;
    countVal = checkmateCount = mate.lines;
    return mate.plies;
}

CheckmateExplorer::Mate CheckmateExplorer::Attack(int sengo, Kyokumen& k, int depthMax, int depth) {
    Mate shortest;
    for (Te& check : k.MakeOute(sengo)) {
        const ScopedMove made(k, sengo, check);
        // Once a mate is known, its length becomes the limit for the remaining checks.
        const Mate mate = Defend(1 - sengo, k, shortest.plies ? shortest.plies : depthMax, depth + 1);
        if (mate.plies == 0) continue;
        if (mate.plies == shortest.plies) {
            shortest.lines += mate.lines;
            continue;
        }
        shortest = mate;
        if (depth > 0) continue;
        firstTe = check;
        // Copied now, because Defend for the next check may overwrite it.
        secondTe = secondTe_work;
        if (tumeshogiMode) break;
    }
    return shortest;
}

CheckmateExplorer::Mate CheckmateExplorer::Defend(int sengo, Kyokumen& k, int depthMax, int depth) {
    // Stands if there is no reply: mated at this depth, so 1 after the first check. If the replies
    // lead to mates at 3 and 5 plies, the result is 5; a single escape makes it 0.
    Mate longest{.plies = depth, .lines = 1};
    if (IsLastDefence(depth, depthMax)) return k.HasLegalMove(sengo) ? Mate() : longest;
    for (Te& reply : k.MakeMoves(sengo)) {
        const ScopedMove made(k, sengo, reply);
        const Mate mate = Attack(1 - sengo, k, depthMax, depth + 1);
        if (mate.plies == longest.plies) {
            longest.lines = std::max(longest.lines, mate.lines);
        } else if (mate.plies == 0 || mate.plies > longest.plies) {
            if (depth == 1) secondTe_work = reply;
            longest = mate;
            if (mate.plies == 0) break;
        }
    }
    return longest;
}
