#pragma once

#include "platform/run_long.h"
#include "rules/kyokumen.h"

// Finds the shortest mate by checks within a limit, by trying every check and every reply.
class CheckmateExplorer {
public:
    // While a mate problem is played the first mate found is enough, even if another is shorter.
    static inline bool tumeshogiMode = false;
    static inline const RunLong fresh{tumeshogiMode};

    // The attacker's first move and the reply to it. A search that finds no mate leaves them as they were.
    Te firstTe;
    Te secondTe;
    // The number of mating lines of the length found.
    int checkmateCount = 0;

    virtual ~CheckmateExplorer() = default;

    // The plies in which `sengo`, who is to move, mates; 0 when it takes more than `depthMax`. Mates are of
    // odd length, so an even limit acts as the one below. `k` is changed during the search and restored.
    int ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int depth = 0, bool onRoot = true);
    // `countVal` receives the number of mating lines; at odd depths `sengo` is the defender.
    virtual int ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int& countVal, int depth, bool onRoot);

    Te GetAttackTe() const { return firstTe; }
    Te GetDefenseTe() const { return secondTe; }
    int GetCheckmateCount() const { return checkmateCount; }

protected:
    // Whether a defender who has a move at this depth has outlasted the limit.
    static bool IsLastDefence(int depth, int depthMax) { return depth + 2 > depthMax; }

private:
    struct Mate {
        int plies = 0;  // counted from the root; 0 for none
        int lines = 0;
    };

    Mate Attack(int sengo, Kyokumen& k, int depthMax, int depth);
    Mate Defend(int sengo, Kyokumen& k, int depthMax, int depth);

    Te secondTe_work;  // the reply to the first move being tried
};
