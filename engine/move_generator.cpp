/*
 * Generates moves in two steps: bitboard masks first narrow the destinations to those that answer
 * a check and suit the wanted class, then callers drop what fails KeepsKingSafe. Pins and attacked
 * king squares are left to that second step. The rule against mating with a dropped pawn is
 * settled during generation, by playing the drop on a copy and generating the replies.
 */
#include "engine/move_generator.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kZoneRows = 3;

// On how many of the farthest rows the kind could never move again.
constexpr int DeadRows(Kind kind) { return kind == Knight ? 2 : kind == Pawn || kind == Lance ? 1 : 0; }

// On how many of them it has nothing to gain by staying as it is.
constexpr int PointlessRows(Kind kind) { return kind == Lance ? 2 : DeadRows(kind); }
// Promotion costs these kinds none of their moves, whereas a lance, knight or silver gives some
// up.
constexpr bool AlwaysGainsByPromoting(Kind kind) { return kind == Pawn || kind == Bishop || kind == Rook; }

// Where a piece other than the king may end up, given the checks against that king.
Bitboard Answers(const Position& position) {
    const Bitboard checkers = position.Checkers();
    if (!checkers) return Bitboard::All();
    // Two checkers cannot both be captured or blocked, so only the king may move. A single one can
    // be taken, or blocked on a square between.
    if (checkers.First() != checkers.Last()) return {};
    return checkers | Between(checkers.First(), position.KingOf(position.Turn()));
}

void AddPieceMoves(const Position& position, Square from, Bitboard allowed, Wanted wanted,
                   MoveBuffer& moves) {
    const Side us = position.Turn();
    const Kind kind = KindOf(position.At(from));
    const Bitboard* const farRows = kTables.farRows[us];
    const Bitboard zone = farRows[kZoneRows];
    // A pawn's moves into the zone count as forcing even without a capture. IsForcing must agree
    // with this.
    const Bitboard forcing = position.PiecesOf(1 - us) | (kind == Pawn ? zone : Bitboard());
    if (wanted != Wanted::All) allowed = wanted == Wanted::Forcing ? allowed & forcing : allowed - forcing;
    if (!(allowed & kTables.reach[position.At(from)][from])) return;

    Bitboard targets = Attacks(position.At(from), from, position.Occupied()) & allowed;
    if (CanPromote(kind)) {
        // Starting in the zone is enough to promote, even when the move leaves it.
        const Bitboard promoting = zone.Has(from) ? targets : targets & zone;
        for (Square to : promoting) moves.Add({from, to, true});
        if (wanted == Wanted::All) {
            // Only the unpromoted moves that the rules forbid go. For a Black lance reaching row
            // 1, All gives both versions, the other classes just the promotion.
            targets -= farRows[DeadRows(kind)];
        } else {
            targets -= AlwaysGainsByPromoting(kind) ? promoting : farRows[PointlessRows(kind)];
        }
    }
    for (Square to : targets) moves.Add({from, to, false});
}

Bitboard PawnDropSquares(const Position& position, Bitboard squares) {
    const Side us = position.Turn();
    // No second pawn may be dropped in a column that holds one of the side's own.
    for (Square pawn : position.PawnsOf(us)) squares -= kTables.columns[ColumnOf(pawn)];
    // A White pawn on White's king square would step to the very square from which a Black pawn
    // gives check, so there is at most one. Mates does not recurse further: nothing fits between
    // that pawn and the king, so the replies include no drops.
    const Bitboard checking = squares & kTables.steps[PieceOf(1 - us, Pawn)][position.KingOf(1 - us)];
    return checking && Mates(position, Move::Drop(Pawn, checking.First())) ? squares - checking : squares;
}

void AddDrops(const Position& position, Bitboard empty, MoveBuffer& moves) {
    const Side us = position.Turn();
    for (Kind kind : {Pawn, Lance, Knight, Silver, Gold, Bishop, Rook}) {
        if (!position.Held(us, kind)) continue;
        const Bitboard squares = empty - kTables.farRows[us][DeadRows(kind)];
        for (Square to : kind == Pawn ? PawnDropSquares(position, squares) : squares) {
            moves.Add(Move::Drop(kind, to));
        }
    }
}

}  // namespace

void Generate(const Position& position, Wanted wanted, MoveBuffer& moves) {
    const Bitboard own = position.PiecesOf(position.Turn());
    const Square king = position.KingOf(position.Turn());
    const Bitboard answers = Answers(position);
    // The king is not bound by the answers, since it escapes by leaving its square.
    for (Square from : own) {
        AddPieceMoves(position, from, (from == king ? Bitboard::All() : answers) - own, wanted, moves);
    }
    // Drops neither capture nor promote, so they are never forcing. In double check the answers
    // are empty and none are added.
    if (wanted != Wanted::Forcing) AddDrops(position, answers - position.Occupied(), moves);
}

bool IsForcing(const Position& position, Move move) {
    return position.At(move.To()) != None || (move.Promotes() && KindOf(position.Mover(move)) == Pawn);
}

std::vector<Move> LegalMoves(const Position& position) {
    MoveBuffer moves;
    Generate(position, Wanted::All, moves);
    std::vector<Move> legal;
    for (const RankedMove& each : moves) {
        if (position.KeepsKingSafe(each.move)) legal.push_back(each.move);
    }
    return legal;
}

bool HasLegalMove(const Position& position) {
    MoveBuffer moves;
    Generate(position, Wanted::All, moves);
    return std::ranges::any_of(moves,
                               [&](const RankedMove& each) { return position.KeepsKingSafe(each.move); });
}

// Looks only for replies and does not test that the move gives check. The caller's position stays
// as it was.
bool Mates(const Position& position, Move move) {
    Position next = position;
    next.Play(move);
    return !HasLegalMove(next);
}

}  // namespace Engine
