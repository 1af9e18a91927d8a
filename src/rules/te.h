#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/koma.h"
#include "rules/pos.h"

// One move. The default is the zero move: no move, which from a player means resignation.
//
// A generated move names the piece before the move. One read from text names the piece after it and has
// `promote` set whenever that piece is a promoted one; Kyokumen::Normalize turns it into the generated form.
struct Te {
    static constexpr char arraySplit = '|';
    static constexpr char dataSplit = ':';
    static constexpr std::size_t kTextLength = 6;

    Pos _from;  // (0, 0) for a drop
    Pos _to;
    KOMAINF koma = EMPTY;
    KOMAINF capure = EMPTY;  // what Kyokumen::Move returned; Kyokumen::Back needs it
    bool promote = false;

    constexpr Te() = default;
    constexpr Te(Pos from, Pos to, KOMAINF koma, bool promote)
        : _from(from), _to(to), koma(koma), promote(promote) {}
    // Reads text such as "7776FU" for the side `turn`. Text that is too short, or names a square off the
    // board or an unknown piece, gives a zero move.
    Te(std::string_view dataSource, int turn);

    // The six characters taken as they stand: squares may lie off the board and the piece may be none.
    static Te DecodeUnchecked(std::string_view text, int turn);

    constexpr bool IsZero() const { return _to.dan == 0; }
    constexpr bool IsDrop() const { return _from.suji == 0; }
    // Whether the squares and the piece exist, so that they may be used as indices.
    bool IsWellFormed() const;
    // The piece that stands on the destination afterwards.
    constexpr KOMAINF KomaAfterMove() const {
        return promote && WithoutOwner(koma) < PROMOTED ? KOMAINF(koma + PROMOTED) : koma;
    }

    // Turns the move by 180 degrees and hands it to the other side.
    void Reverse();

    // `capure` is not compared.
    constexpr bool operator==(const Te& other) const {
        return _from == other._from && _to == other._to && koma == other.koma && promote == other.promote;
    }

    // The six characters of a record, as in "7776FU".
    std::string PrintData() const;
    // The text beside the board, as in "▲76歩". `sengo` only chooses the side mark; `legalMoves` are those
    // of the position before the move and `lastTo` is the destination of the previous move.
    std::string Print(int sengo, std::span<const Te> legalMoves, Pos lastTo) const;
    // The text of a KIF line, as in "７六歩". `promoted` says that this very move promotes the piece. It has
    // none of Print's marks: the line's origin tells like pieces apart, and readers of KIF take no marks.
    std::string PrintOnly(Pos lastTo, bool promoted) const;
    // The full-width digit 1 to 9; empty for any other number.
    static std::string Zenkaku(int num);
};
