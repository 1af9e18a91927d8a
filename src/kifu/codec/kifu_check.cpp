/*
 * Tests a move against the board and hands it is given. The list check plays each passed move on a
 * board of its own, with side 0 on the even plies, and stops at the first failure, since later
 * moves would meet a wrong position.
 */
#include "kifu/codec/kifu_check.h"

#include "rules/kyokumen_util.h"

KifuCheck::Code KifuCheck::PossibleCheck(const Kyokumen& kyokumen, const Te& te, int sengo) {
    const auto isMovers = [&](KOMAINF koma) { return KyokumenUtil::IsPiece(koma) && OwnerOf(koma) == sengo; };
    if (!isMovers(te.koma)) return NotMoversPiece;
    const KOMAINF kind = PieceRules::defaultType[te.koma];
    // A default Pos as origin marks a drop.
    if (te._from == Pos()) {
        if (kyokumen.Hand[sengo][kind] < 1) return NotInHand;
        return te._to.OnBoard() && kyokumen.At(te._to) == EMPTY ? Possible : DropBlocked;
    }
    const KOMAINF onOrigin = te._from.OnBoard() ? kyokumen.At(te._from) : EMPTY;
    // An origin off the board was read as EMPTY and fails here.
    if (!isMovers(onOrigin) || PieceRules::defaultType[onOrigin] != kind) return NotOnOrigin;
    return te._to.OnBoard() && !isMovers(kyokumen.At(te._to)) ? Possible : DestinationBlocked;
}

std::string KifuCheck::AllPossibleCheck(std::span<const Te> kifu) {
    Kyokumen kyokumen;
    kyokumen.InitLayout();
    for (int ply = 0; ply < std::ssize(kifu); ++ply) {
        // Possible is 0, so only a failure enters. Plies count from 0: a fault in the 16th move
        // reads "turn15".
        if (const Code code = PossibleCheck(kyokumen, kifu[ply], ply % 2)) {
            return "error" + std::to_string(code) + "/turn" + std::to_string(ply);
        }
        kyokumen.Move(ply % 2, kifu[ply]);
    }
    return "";
}
