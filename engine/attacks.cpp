#include "engine/attacks.h"

namespace Engine {
namespace {

constexpr int kRowStep[kLineCount] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int kColumnStep[kLineCount] = {-1, 0, 1, -1, 1, -1, 0, 1};

// Sets of lines, for Black's pieces.
constexpr int kForward = 1 << Up;
constexpr int kStraight = kForward | 1 << Left | 1 << Right | 1 << Down;
constexpr int kDiagonal = 1 << UpLeft | 1 << UpRight | 1 << DownLeft | 1 << DownRight;
constexpr int kGoldSteps = kStraight | 1 << UpLeft | 1 << UpRight;

constexpr int StepLines(Kind kind) {
    switch (kind) {
        case Pawn: return kForward;
        case Silver: return kForward | kDiagonal;
        case King: return kStraight | kDiagonal;
        case Horse: return kStraight;
        case Dragon: return kDiagonal;
        default: return kind == Gold || kind > King ? kGoldSteps : 0;
    }
}

constexpr int SlideLines(Kind kind) {
    if (kind == Bishop || kind == Horse) return kDiagonal;
    if (kind == Rook || kind == Dragon) return kStraight;
    return kind == Lance ? kForward : 0;
}

constexpr Bitboard Offset(Square from, int rows, int columns) {
    const int row = RowOf(from) + rows, column = ColumnOf(from) + columns;
    return OnBoard(row, column) ? Bitboard::Of(SquareAt(row, column)) : Bitboard();
}

constexpr void AddRays(AttackTables& tables, Square from) {
    for (std::uint8_t& line : tables.lines[from]) line = kLineCount;
    for (int line = 0; line < kLineCount; ++line) {
        for (int far = 1; const Bitboard to = Offset(from, far * kRowStep[line], far * kColumnStep[line]);
             ++far) {
            tables.rays[line][from] |= to;
            tables.lines[from][to.First()] = line;
        }
    }
}

constexpr void AddPiece(AttackTables& tables, Piece piece, Square from) {
    const Kind kind = KindOf(piece);
    const bool black = SideOf(piece) == kBlack;
    Bitboard steps, slides;
    if (kind == Knight) steps = Offset(from, black ? -2 : 2, -1) | Offset(from, black ? -2 : 2, 1);
    for (int line = 0; line < kLineCount; ++line) {
        const int ownLine = black ? line : DownRight - line;
        if (StepLines(kind) >> ownLine & 1) steps |= Offset(from, kRowStep[line], kColumnStep[line]);
        if (SlideLines(kind) >> ownLine & 1) slides |= tables.rays[line][from];
    }
    tables.steps[piece][from] = steps;
    tables.reach[piece][from] = steps | slides;
}

constexpr AttackTables MakeTables() {
    AttackTables tables{};
    for (Square square = 0; square < kSquareCount; ++square) {
        AddRays(tables, square);
        for (Piece piece = 0; piece < kPieceCount; ++piece) AddPiece(tables, piece, square);
        tables.columns[ColumnOf(square)] |= Bitboard::Of(square);
        for (Side side = kBlack; side <= kWhite; ++side) {
            for (int rows = RowsAhead(side, square) + 1; rows <= 3; ++rows) {
                tables.farRows[side][rows] |= Bitboard::Of(square);
            }
        }
    }
    return tables;
}

}  // namespace

constinit const AttackTables kTables = MakeTables();

}  // namespace Engine
