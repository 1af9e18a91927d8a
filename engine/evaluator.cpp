#include "engine/evaluator.h"

#include <algorithm>
#include <array>

#include "engine/move_generator.h"

namespace Engine {
namespace {

constexpr int kTempo = 25;
constexpr int kLoosePiece = 9;
constexpr int kOpenDanger = 3;

// By kind: what the first one in hand adds to its worth, how much it adds to an attack on the king, and the
// value of each square that the piece can go to.
constexpr int kFirstInHand[King] = {0, 45, 45, 55, 75, 95, 110, 130};
constexpr int kFirepower[King] = {0, 1, 2, 3, 4, 5, 4, 6};
constexpr int kMobility[kKindCount] = {0, 0, 3, 0, 0, 0, 7, 6, 0, 0, 0, 0, 0, 0, 5, 5};

// By kind, the percentage of the two tables below that it earns.
constexpr int kGuardShare[kKindCount] = {0, 25, 20, 25, 90, 100, 15, -20, 0, 80, 80, 80, 85, 0, 110, 40};
constexpr int kRaidShare[kKindCount] = {0, 30, 35, 55, 85, 85, 35, 55, 0, 100, 100, 100, 100, 0, 90, 110};

// By rows in front of a king, from three behind it to five in front, and by columns aside.
constexpr int kRowsBehind = 3;
using AroundKing = int[9][6];
// clang-format off
constexpr AroundKing kGuard = {
    {  0,   0,   0,   0, -10, -20},
    { 30,  30,  20,   5, -10, -20},
    { 75,  85,  65,  20,  -5, -20},
    {  0, 115,  85,  35,   0, -20},
    {115, 115,  85,  40,   5, -10},
    { 65,  65,  50,  25,   5,   0},
    { 20,  20,  15,  10,   5,   0},
    {  0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0}};
constexpr AroundKing kRaid = {
    {  0,   0, -10, -25, -50, -70},
    { 50,  45,  30,   0, -35, -60},
    { 90,  90,  85,  30, -15, -45},
    {  0, 130, 130,  55,   0, -35},
    {150, 150, 140,  65,   5, -30},
    {190, 175, 120,  60,  10, -20},
    {100,  95,  70,  40,  15,  -5},
    { 45,  45,  35,  25,  15,   0},
    { 15,  15,  15,  10,   5,   0}};

// By kind and rows ahead. Knights and lances that run too far are stranded.
constexpr int kAdvance[kKindCount][9] = {
    {},
    {   0,  20,  35,   28,   16,    9,   0, -12, -20},
    {   0, -60, -30,  -25,  -20,  -15, -10,  -8,   0},
    {   0,   0,   0,    5,    0,    0,   8,  -5,   0},
    { -50, -15,  10,   20,   22,   20,  14,   6, -12},
    { -70, -35, -10,  -10,  -10,   -6,   0,   6,   0},
    {},
    {  40,  45,  35,    0,    0,    5,  -5,   5,   5},
    {  60,  40, -20, -170, -200, -160, -90, -10,   0}};
// By columns from the centre.
constexpr int kKingAside[5] = {-50, -25, 20, 55, 40};
// clang-format on

constexpr int Distance(int a, int b) { return a > b ? a - b : b - a; }

// All that depends only on where a piece stands, by its place relative to a king, from its owner's side.
constexpr int kSpan = 17;
struct PlacementTables {
    // A square's number on a board wide enough that the difference of two tells rows and columns apart.
    std::int16_t wide[2][kSquareCount];
    std::int16_t alone[kPieceCount][kSquareCount];
    std::int16_t guard[kKindCount][kSpan * kSpan];
    std::int16_t raid[kKindCount][kSpan * kSpan];
};
constexpr int kSameSquare = kSpan * kSpan / 2;

constexpr int Around(const AroundKing& table, int rowsInFront, int columnsAside) {
    return table[std::clamp(rowsInFront + kRowsBehind, 0, 8)][std::min(columnsAside, 5)];
}

constexpr PlacementTables kPlacement = [] {
    PlacementTables tables{};
    for (Piece piece = 0; piece < kPieceCount; ++piece) {
        const Kind kind = KindOf(piece);
        for (Square square = 0; square < kSquareCount; ++square) {
            const int ahead = RowsAhead(SideOf(piece), square);
            tables.wide[SideOf(piece)][square] = ahead * kSpan + ColumnOf(square);
            tables.alone[piece][square] = kWorth[kind] + kAdvance[kind][ahead] +
                                          (kind == King ? kKingAside[Distance(ColumnOf(square), 4)] : 0);
        }
        for (int offset = 0; offset < kSpan * kSpan; ++offset) {
            const int rowsBack = offset / kSpan - 8, aside = Distance(offset % kSpan, 8);
            tables.guard[kind][offset] = Around(kGuard, -rowsBack, aside) * kGuardShare[kind] / 100;
            // Being far from the king is no fault in a piece that has not set out, or that works from afar.
            const int raid = Around(kRaid, rowsBack, aside) * kRaidShare[kind] / 100;
            tables.raid[kind][offset] = kind == Pawn || kMobility[kind] ? std::max(raid, 0) : raid;
        }
    }
    return tables;
}();

// For each square beside the king that is attacked, that only the king guards, and that is outnumbered.
constexpr int kAttackedDanger = 14, kUnguardedDanger = 22, kOutnumberedDanger = 26;
// By the number of squares that an attacked king can flee to.
constexpr int kCrampedDanger[9] = {55, 30, 12};
// Danger doubles with this much firepower in the attacker's hand.
constexpr int kDoublingFirepower = 8, kMostFirepower = 24;

constexpr int PromotionGain(Kind kind) { return kWorth[kind + kPromotion] - kWorth[kind]; }

Square Cheapest(const Position& position, Bitboard pieces) {
    const auto price = [&](Square square) {
        return KindOf(position.At(square)) == King ? INT16_MAX : CaptureGain(position.At(square));
    };
    Square cheapest = pieces.First();
    for (Square square : pieces) {
        if (price(square) < price(cheapest)) cheapest = square;
    }
    return cheapest;
}

}  // namespace

Evaluator::Evaluator(const Position& position) : position(position) {
    AddPieces(kBlack);
    AddPieces(kWhite);
}

void Evaluator::AddPieces(Side side) {
    const std::int16_t* const wide = kPlacement.wide[side];
    const Square king = position.KingOf(side);
    const int fromOwnKing = kSameSquare - wide[king];
    const int fromOtherKing = kSameSquare - wide[position.KingOf(1 - side)];
    const Bitboard own = position.PiecesOf(side), occupied = position.Occupied();
    int value = kPlacement.alone[position.At(king)][king];
    Bitboard attackedOnce, attackedTwice;
    for (Square square : own - Bitboard::Of(king)) {
        const Piece piece = position.At(square);
        const Kind kind = KindOf(piece);
        value += kPlacement.alone[piece][square] + kPlacement.guard[kind][fromOwnKing + wide[square]] +
                 kPlacement.raid[kind][fromOtherKing + wide[square]];
        Bitboard attacks = kTables.steps[piece][square];
        if (kMobility[kind]) {
            attacks = Attacks(piece, square, occupied);
            value += kMobility[kind] * (attacks - own).Count();
        }
        attackedTwice |= attackedOnce & attacks;
        attackedOnce |= attacks;
    }
    const Bitboard loose =
        own - position.PawnsOf(side) - attackedOnce - Neighbours(king) - Bitboard::Of(king);
    pieceValues[side] = value - kLoosePiece * loose.Count();
    once[side] = attackedOnce;
    twice[side] = attackedTwice;
}

int Evaluator::HandValue(Side side) const {
    int value = 0;
    for (int kind = Pawn; kind < King; ++kind) {
        const int held = position.Held(side, kind);
        value += held * kWorth[kind] + (held > 0) * kFirstInHand[kind] + (held > 1) * kFirstInHand[kind] / 2;
    }
    return value;
}

Bitboard Evaluator::KingExits(Side side) const {
    return Neighbours(position.KingOf(side)) - position.PiecesOf(side) - once[1 - side];
}

int Evaluator::KingDanger(Side side) const {
    const Side enemy = 1 - side;
    int firepower = 0;
    for (int kind = Pawn; kind < King; ++kind)
        firepower += std::min(position.Held(enemy, kind), 2) * kFirepower[kind];

    const Bitboard ring = Neighbours(position.KingOf(side));
    const Bitboard attacked = ring & once[enemy];
    // Open, unguarded squares invite drops even before anything aims at them.
    int danger = (ring - once[side] - position.PiecesOf(side)).Count() * kOpenDanger;
    if (attacked) {
        danger += kAttackedDanger * attacked.Count() + kUnguardedDanger * (attacked - once[side]).Count() +
                  kOutnumberedDanger * ((ring & twice[enemy]) - twice[side]).Count() +
                  kCrampedDanger[KingExits(side).Count()];
    }
    return danger * (kDoublingFirepower + std::min(firepower, kMostFirepower)) / kDoublingFirepower;
}

int Evaluator::Value() const {
    const auto total = [&](Side side) { return pieceValues[side] + HandValue(side) - KingDanger(side); };
    return total(position.Turn()) - total(1 - position.Turn()) + kTempo;
}

Move Evaluator::MatingDrop() const {
    const Side us = position.Turn(), them = 1 - us;
    const Square king = position.KingOf(them);
    const Bitboard unguarded = Bitboard::All() - position.Occupied() - once[them];
    const Bitboard supported = unguarded & Neighbours(king) & once[us];
    const Bitboard exits = KingExits(them);
    for (Kind kind : {Gold, Silver, Rook, Bishop, Lance, Knight}) {
        if (!position.Held(us, kind)) continue;
        for (Square to :
             kTables.reach[PieceOf(them, kind)][king] & (kind == Knight ? unguarded : supported)) {
            if (exits - kTables.reach[PieceOf(us, kind)][to]) continue;
            if (const Move drop = Move::Drop(kind, to); Mates(position, drop)) return drop;
        }
    }
    return {};
}

int ExchangeValue(const Position& position, Move move) {
    const Square to = move.To();
    Piece standing = position.Mover(move);
    // gains[i] is the outcome for whoever makes capture i, were it the last.
    int gains[kPieceCount + 8];
    gains[0] = CaptureGain(position.At(to));
    if (move.Promotes()) {
        gains[0] += PromotionGain(KindOf(standing));
        standing += kPromotion;
    }
    Bitboard occupied = position.Occupied() - Bitboard::Of(to);
    if (!move.IsDrop()) occupied -= Bitboard::Of(move.From());
    int last = 0;
    for (Side side = 1 - position.Turn(); KindOf(standing) != King; side = 1 - side) {
        const Bitboard attackers = position.Attackers(side, to, occupied);
        if (!attackers) break;
        const Square from = Cheapest(position, attackers);
        occupied -= Bitboard::Of(from);
        if (KindOf(position.At(from)) == King && position.Attackers(1 - side, to, occupied)) break;
        gains[last + 1] = CaptureGain(standing) - gains[last];
        ++last;
        standing = position.At(from);
    }
    for (; last > 0; --last) gains[last - 1] = std::min(gains[last - 1], -gains[last]);
    return gains[0];
}

}  // namespace Engine
