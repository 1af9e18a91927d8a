/*
 * Translates positions and moves between the game's types and the engine's integer codes, and
 * steps an engine position along a record. A cell is built from the row counted from the top, so
 * dan 7, suji 7 becomes (10 - 7) * 16 + 7 = 55. Redo and Undo are inverses as long as `nDstKind`
 * names the piece that was captured.
 */
#include "ai/engine/engine_formats.h"

using namespace EngineFormat;

namespace {

std::int16_t EngineCode(KOMAINF koma) {
    return static_cast<std::int16_t>(KyokumenUtil::ConvertKomaInf(koma));
}
KOMAINF BoardCode(std::int16_t koma) { return KyokumenUtil::ConvertKomaInf(EngineKoma(koma)); }

}  // namespace

std::vector<std::uint8_t> EngineFormat::JosekiData(std::span<const OpeningLine> lines) {
    std::vector<std::uint8_t> data;
    for (const OpeningLine& line : lines) {
        for (const Te& te : line.moves)
            std::ranges::copy(MOVE::FromTe(te).ToBytes(), std::back_inserter(data));
        // A blank move, five zero bytes, ends each line.
        std::ranges::copy(MOVE().ToBytes(), std::back_inserter(data));
    }
    return data;
}

MOVE MOVE::FromTe(const Te& te) {
    MOVE move;
    move.nSrcPos = te._from.dan == 0 ? kFromStand : CellOf(te._from);
    move.nDstPos = CellOf(te._to);
    // A piece already named in its promoted form gets no promotion flag here; MoveOn in MLayer
    // consults the board for that case.
    move.nNaru = te.promote && !KyokumenUtil::IsPromoted(te.koma) ? kPromoted : 0;
    move.nSrcKind = EngineCode(te.koma);
    move.nDstKind = EngineCode(te.capure);
    return move;
}

Te MOVE::ToTe() const {
    Te te(IsDrop() ? Pos() : PosOf(nSrcPos), PosOf(nDstPos), BoardCode(nSrcKind), nNaru != 0);
    te.capure = PieceRules::defaultType[BoardCode(nDstKind)];
    return te;
}

MOVE::Bytes MOVE::ToBytes() const {
    Bytes bytes;
    // Each field is narrowed to its low byte, which keeps kFromStand at 255; `nProperty` is left
    // out.
    std::ranges::copy(std::array{nSrcPos, nDstPos, nNaru, nSrcKind, nDstKind}, bytes.begin());
    return bytes;
}

EnginePosition EnginePosition::Of(const Kyokumen& kyokumen) {
    EnginePosition position;
    for (int dan = 0; dan <= 10; ++dan) {
        for (int suji = 0; suji <= 10; ++suji) {
            const Pos pos(dan, suji);
            // The loops run one step past the board on each side, which surrounds it with border
            // cells.
            position.board[CellOf(pos)] = pos.OnBoard() ? EngineCode(kyokumen.At(pos)) : kBorder;
        }
    }
    for (int side : {0, 1}) {
        for (KOMAINF kind : kHandKinds) position.stands[side][kind] = kyokumen.Hand[side][kind];
    }
    return position;
}

void EnginePosition::Redo(const MOVE& move) {
    if (move.IsEndCode()) return;
    // A captured piece changes owner and loses its promotion: code 138 is 128 + 8 + 2, so it goes
    // to side 0 at index 138 & 7 = 2.
    if (move.nDstKind != 0) ++stands[1 - SideOf(move.nDstKind)][StandIndex(move.nDstKind)];
    board[move.nDstPos] = move.nNaru != 0 ? move.nSrcKind | kPromoted : move.nSrcKind;
    if (move.IsDrop()) {
        --stands[SideOf(move.nSrcKind)][StandIndex(move.nSrcKind)];
    } else {
        board[move.nSrcPos] = 0;
    }
}

void EnginePosition::Undo(const MOVE& move) {
    if (move.IsEndCode()) return;
    board[move.nDstPos] = move.nDstKind;
    if (move.nDstKind != 0) --stands[1 - SideOf(move.nDstKind)][StandIndex(move.nDstKind)];
    if (move.IsDrop()) {
        ++stands[SideOf(move.nSrcKind)][StandIndex(move.nSrcKind)];
    } else {
        // The record may name a promoting piece by its code before or after the move. Redo sets
        // the bit with OR and so accepts both, but here it must come off again in the second case.
        const bool namedAfterPromotion = move.nNaru != 0 && KindOf(move.nSrcKind) > OU;
        board[move.nSrcPos] = move.nSrcKind - (namedAfterPromotion ? kPromoted : 0);
    }
}
