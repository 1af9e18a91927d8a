/*
 * Scores a position for the first player as material plus a king-piece term read from a table.
 * Evaluate computes both from scratch; EvaluateMoves starts from that sum and adjusts it by what a
 * move changes. Both rely on Layout, which keeps pointers into the table for the two kings'
 * squares, so the table must outlive it.
 */
#include "ai/evaluation.h"

#include "rules/kyokumen_util.h"

namespace {

using namespace KyokumenUtil;

// The table's values for one placing of the two kings.
class Layout {
public:
    Layout(const KP::Table& table, const Kyokumen& k)
        : ou(Rows(table, k.KingOf(0))), eou(Rows(table, ReversePos(k.KingOf(1)))) {}

    int Of(KOMAINF koma, Pos pos) const {
        // The pointers already include the king's offset, hence king 0 here: for kind 1, king 2
        // and piece square 3, 162 + 6564 = 6726, the same as Index(1, 2, 3). The second player's
        // share is the same lookup with owner and square turned about.
        return ou[KP::Index(KP::komaDictionary[koma], 0, Pos2Idx(pos))] -
               eou[KP::Index(KP::komaDictionary[SwitchOwner(koma)], 0, Pos2Idx(ReversePos(pos)))];
    }

private:
    static const std::int16_t* Rows(const KP::Table& table, Pos king) {
        return king.OnBoard() ? &table[KP::Index(0, Pos2Idx(king), 0)] : KP::AllZero().data();
    }

    const std::int16_t* ou;
    const std::int16_t* eou;
};

int InHand(int sengo, KOMAINF koma) {
    const int value = Evaluation::HandValue[PieceRules::defaultType[koma]];
    return sengo == 0 ? value : -value;
}

}  // namespace

int Evaluation::EvaluateKomawari(const Kyokumen& k) {
    int value = 0;
    for (Pos pos : kSquares) value += PieceValue[k.At(pos)];
    for (KOMAINF kind : kHandKinds) value += HandValue[kind] * (k.Hand[0][kind] - k.Hand[1][kind]);
    return value;
}

int Evaluation::EvaluateLayout(const KP::Table& table, const Kyokumen& k) {
    const Layout layout(table, k);
    int value = 0;
    for (Pos pos : kSquares) {
        if (k.At(pos) != EMPTY) value += layout.Of(k.At(pos), pos);
    }
    return value;
}

int Evaluation::Evaluate(const KP::Table& table, const Kyokumen& k) {
    return EvaluateKomawari(k) + EvaluateLayout(table, k);
}

void Evaluation::EvaluateMoves(const KP::Table& table, int sengo, Kyokumen& k, MoveList& moves,
                               std::span<int> values) {
    // Holds for the whole loop: moves that touch a king take the full path below, and ScopedMove
    // undoes them.
    const Layout layout(table, k);
    const auto onBoard = [&](KOMAINF koma, Pos pos) { return PieceValue[koma] + layout.Of(koma, pos); };
    const int before = Evaluate(table, k);
    for (int i = 0; i < moves.size(); ++i) {
        Te& te = moves[i];
        te.capure = k.At(te._to);
        if (WithoutOwner(te.koma) == OU || WithoutOwner(te.capure) == OU) {
            // Every term depends on where the kings are.
            const ScopedMove made(k, sengo, te);
            values[i] = Evaluate(table, k);
            continue;
        }
        const int lifted = te.IsDrop() ? InHand(sengo, te.koma) : onBoard(te.koma, te._from);
        // If the first player takes a plain pawn, this is 104 - (-87) = 191, less the pawn's
        // layout value.
        const int won = te.capure == EMPTY ? 0 : InHand(sengo, te.capure) - onBoard(te.capure, te._to);
        values[i] = before - lifted + onBoard(te.KomaAfterMove(), te._to) + won;
    }
}
