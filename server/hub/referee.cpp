/*
 * Plays moves on its own board after checking turn, number and legality, and decides after each
 * one whether the game is over.
 */
#include "server/hub/referee.h"

#include <QStringList>

#include "kifu/codec/packed_kifu.h"
#include "rules/zobrist_hash_key_gen.h"
#include "tables/senkei_data.h"

namespace Server {
namespace {
constexpr int kRepetitions = 4;
}

QString Referee::PackedMoves() const { return QString::fromStdString(PackedKifu::KifuToString(moves)); }

QString Referee::Openings(int side) const {
    QStringList ids;
    for (const int id : openings.at(side)) ids.append(QString::number(id));
    return ids.join(',');
}

std::optional<Te> Referee::Play(int side, int number, const Te& te) {
    // Numbers count from 1: after 2 moves only side 0 with number 3 gets through.
    if (loser || side != SideToMove() || number != MoveCount() + 1) return std::nullopt;
    const std::optional<Te> legal = kyokumen.FindLegalMove(side, te);
    if (!legal) return std::nullopt;
    kyokumen.Move(side, *legal);
    moves.push_back(*legal);
    if (const SenkeiRow* row = SenkeiData::Recognise(kyokumen, *legal, side, number, openings[side]))
        openings[side].push_back(row->id);
    loser = Judge(side);
    return legal;
}

std::optional<int> Referee::Judge(int mover) {
    // At the fourth occurrence the mover loses if the position is check, and otherwise the game is
    // drawn.
    if (++occurrences[ZobristHashKeyGen::Instance().generateByFullState(kyokumen, mover)] >= kRepetitions)
        return kyokumen.InCheck(1 - mover) ? mover : kNoLoser;
    if (MoveCount() > kMaxTurn) return kNoLoser;
    // A side without a legal move loses, whether in check or not.
    return kyokumen.HasLegalMove(1 - mover) ? std::nullopt : std::optional(1 - mover);
}

}  // namespace Server
