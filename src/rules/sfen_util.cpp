/*
 * Reads and writes positions as SFEN and moves as USI text. The table komainfSfen, indexed by
 * piece code, serves both directions, with letter case telling the owner. Sfen2Kyokumen splits the
 * text into fields and hands them to the board and hand readers; malformed text ends in Fail,
 * which throws SfenError. SfenTe takes the moving piece from the given position, so that position
 * must be the one before the move.
 */
#include "rules/sfen_util.h"

#include <algorithm>

#include "rules/kyokumen_util.h"
#include "rules/plain_text.h"

namespace {

constexpr int kMostInHand = 18;
constexpr std::size_t kPromotingMoveLength = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
    throw SfenError(std::string(what).append(": \"").append(text).append("\""));
}

KOMAINF ReadPiece(std::string_view token) {
    const auto found = std::ranges::find(SfenUtil::komainfSfen, token);
    if (token.empty() || found == SfenUtil::komainfSfen.end()) Fail("Unknown SFEN piece", token);
    return KOMAINF(found - SfenUtil::komainfSfen.begin());
}

// Fills the row from suji 1, which is file 9. "2+P6" leaves suji 1 and 2 empty, puts a TO on suji
// 3 and empties the other six.
void ReadRank(std::string_view rank, std::array<KOMAINF, 11>& row) {
    int suji = 1;
    const auto put = [&](KOMAINF koma) {
        if (suji > 9) Fail("SFEN rank of more than nine squares", rank);
        row[suji++] = koma;
    };
    for (std::string_view rest = rank; !rest.empty();) {
        // A "+" belongs to the letter after it. One at the end of the rank stays alone and is
        // refused by ReadPiece.
        const std::string_view token = rest.substr(0, rest[0] == '+' ? 2 : 1);
        rest.remove_prefix(token.size());
        if (IsDigit(token[0])) {
            for (int empty = token[0] - '0'; empty > 0; --empty) put(EMPTY);
        } else {
            put(ReadPiece(token));
        }
    }
}

// (0, 0) unless both characters are in range.
Pos ReadSquare(char file, char rank) {
    // '7' and 'g' are file 7 and rank 7, which give dan 3 and suji 3. An unknown rank letter
    // counts as rank 0, hence dan 10, off the board.
    const Pos pos = KyokumenUtil::ConvertPos(file - '0', SfenUtil::danStringSfen(rank));
    return pos.OnBoard() ? pos : Pos();
}

std::string UsiSquare(Pos pos) {
    return {static_cast<char>('0' + KyokumenUtil::File(pos)),
            static_cast<char>('a' + KyokumenUtil::Rank(pos) - 1)};
}

}  // namespace

std::string SfenUtil::Kyokumen2Sfen(const Kyokumen& kyokumen, int sengo) {
    return Board2Sfen(kyokumen.Board) + (sengo == 0 ? " b " : " w ") + Hand2Sfen(kyokumen.Hand);
}

std::string SfenUtil::Board2Sfen(const Kyokumen::BoardCells& board) {
    std::string text;
    // SFEN starts at rank 1 and file 9, which are dan 9 and suji 1 here.
    for (int dan = 9; dan >= 1; --dan) {
        for (int suji = 1; suji <= 9; ++suji) {
            if (board[dan][suji] != EMPTY) {
                text += komainfSfen[board[dan][suji]];
            } else if (!text.empty() && IsDigit(text.back())) {
                // Extends the current run of empty squares: "1" becomes "2". The slash between
                // ranks ends a run, so the digit cannot pass 9.
                ++text.back();
            } else {
                text += '1';
            }
        }
        if (dan > 1) text += '/';
    }
    return text;
}

std::string SfenUtil::Hand2Sfen(const Kyokumen::HandCounts& hand) {
    std::string text;
    for (int side : {0, 1}) {
        for (int kind = FU; kind <= OU; ++kind) {
            if (hand[side][kind] > 1) text += std::to_string(hand[side][kind]);
            if (hand[side][kind] > 0) text += komainfSfen[WithOwner(side, KOMAINF(kind))];
        }
    }
    return text.empty() ? "-" : text;
}

Kyokumen SfenUtil::Sfen2Kyokumen(std::string_view sfen, int& sengo) {
    const auto fields = SplitText(sfen, " ");
    if (fields.size() < 3) Fail("SFEN needs a board, a side and the hands", sfen);
    Kyokumen kyokumen;
    kyokumen.Board = Sfen2Board(fields[0]);
    kyokumen.Hand = Sfen2Hand(fields[2]);
    // Set last, so the caller's value is untouched when a reader throws. Any side other than "b"
    // is read as the second player.
    sengo = fields[1] == "b" ? 0 : 1;
    return kyokumen;
}

Kyokumen::BoardCells SfenUtil::Sfen2Board(std::string_view board) {
    const auto ranks = SplitText(board, "/");
    // Each rank lowers `dan` by one from 9, so a tenth would be written to row 0, outside the nine
    // ranks.
    if (ranks.size() > 9) Fail("SFEN board of more than nine ranks", board);
    Kyokumen::BoardCells cells = Kyokumen::Start().Board;
    int dan = 9;
    for (std::string_view rank : ranks) ReadRank(rank, cells[dan--]);
    return cells;
}

Kyokumen::HandCounts SfenUtil::Sfen2Hand(std::string_view hand) {
    Kyokumen::HandCounts counts{};
    if (hand == "-") return counts;
    std::optional<int> count;
    for (const char& c : hand) {
        if (IsDigit(c)) {
            count = count.value_or(0) * 10 + (c - '0');
            // Checked after each digit, so a long number is refused before it can overflow. "12p"
            // passes through 1 and 12.
            if (*count > kMostInHand) Fail("Too many pieces in an SFEN hand", hand);
        } else {
            const KOMAINF koma = ReadPiece({&c, 1});
            // A letter without a number stands for one piece. The count is stored, not added, so a
            // repeated letter replaces the earlier one.
            counts[OwnerOf(koma)][PieceRules::defaultType[koma]] = count.value_or(1);
            count.reset();
        }
    }
    if (count) Fail("SFEN hand that ends in a count", hand);
    return counts;
}

Te SfenUtil::SfenTe(const Kyokumen& kyokumen, std::string_view sfen, int sengo) {
    if (sfen.size() < 3 || (sfen.size() == 3 && IsDigit(sfen[2]))) Fail("USI move too short", sfen);
    // The third character is the file of the destination in both "7g7f" and "P*5e". Words such as
    // "resign" have no digit there and give an empty move.
    if (sfen.size() > kPromotingMoveLength || !IsDigit(sfen[2])) return {};
    Te te({}, ReadSquare(sfen[2], sfen[3]), EMPTY, sfen.size() == kPromotingMoveLength);
    if (IsDigit(sfen[0])) {
        te._from = ReadSquare(sfen[0], sfen[1]);
        // An unreadable origin is (0, 0) and leaves the piece EMPTY.
        if (te._from.OnBoard()) te.koma = kyokumen.At(te._from);
    } else {
        const KOMAINF kind = ReadPiece(sfen.substr(0, 1));
        // The letter names just the kind; the owner comes from `sengo`.
        if (OwnerOf(kind) != 0) Fail("USI drops are written in upper case", sfen);
        te.koma = WithOwner(sengo != 0, kind);
    }
    return te;
}

std::array<Te, 2> SfenUtil::Sfen2Te(const Kyokumen& kyokumen, std::string_view sfenTeString, int sengo) {
    const auto moves = SplitText(sfenTeString, " ");
    if (moves.size() < 2) Fail("A book line needs a move and a reply", sfenTeString);
    return {SfenTe(kyokumen, moves[0], sengo), SfenTe(kyokumen, moves[1], sengo)};
}

std::string SfenUtil::TeUsi(const Te& te) {
    if (te.IsDrop()) return std::string(komainfSfen[WithoutOwner(te.koma)]) + '*' + UsiSquare(te._to);
    // The plus sign depends on whether the move changes the piece, not on the flag alone, as
    // TeSfen does it.
    return UsiSquare(te._from) + UsiSquare(te._to) + (te.KomaAfterMove() != te.koma ? "+" : "");
}

std::string SfenUtil::TeSfen(const Te& te) {
    // EnumName keeps the owner, so a pawn drop of the second player starts with "EFU*".
    return (te.IsDrop() ? KyokumenUtil::EnumName(te.koma) + '*' : KyokumenUtil::PosText(te._from)) +
           KyokumenUtil::PosText(te._to) + (te.promote ? "+" : "");
}
