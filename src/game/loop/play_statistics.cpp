/*
 * Reads a player's style out of the moves of one game: openings, castle, rook file, first move,
 * king's side, promotions and pieces used. The checks keep what they find in the fields of the
 * object, and some of those fields also stop a second count. Totals over all games go to the save
 * data, which a replay leaves untouched while it restores the fields.
 */
#include "game/loop/play_statistics.h"

#include "persistence/storage/online_save_data.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "rules/kyokumen_util.h"

namespace {

constexpr int kMiddleFile = 5;
constexpr int kRookStyleTurnInEvents = 15;
constexpr int kKingSideTurns = 50;

// As that player counts files and ranks: `suji` is the file from their right, `dan` the rank from the far
// side.
Pos AsSeenBy(bool isSente, Pos square) { return isSente ? KyokumenUtil::ReversePos(square) : square; }

// The file of the side's first unpromoted rook from its owner's right; 0 when there is none.
int RookFile(const Kyokumen& kyokumen, bool isSente) {
    // Looks for the unpromoted rook alone, so a promoted or captured one gives 0.
    const Pos rook = KyokumenUtil::FindKoma(isSente ? HI : EHI, kyokumen);
    return rook.OnBoard() ? AsSeenBy(isSente, rook).suji : 0;
}

// The exchange of bishops belongs to the opening.
bool HasFightBegun(const Kyokumen& kyokumen) {
    // A captured piece in either hand means the fight is on. Bishops are passed over, so
    // exchanging them alone does not end the opening.
    return std::ranges::any_of(kHandKinds, [&](KOMAINF kind) {
        return kind != KA && kyokumen.Hand[0][kind] + kyokumen.Hand[1][kind] > 0;
    });
}

void CountOpening(int id) {
    const int count = SaveData::SenkeiCountLoad(id) + 1;
    SaveData::SenkeiCountSaveRecord(id, count);
    // An id of 0 means that no favourite is stored yet, so one is chosen from the saved counts
    // before the comparison.
    if (SaveData::SenkeiIDBest.Get() == 0) SaveData::SenkeiIDBest.Set(SaveData::SenkeiBest());
    // A tie goes to the opening just played: if the favourite stands at 4 and this one reaches 4,
    // this one takes over.
    if (count >= SaveData::SenkeiCountLoad(SaveData::SenkeiIDBest.Get())) SaveData::SenkeiIDBest.Set(id);
}

}  // namespace

const SenkeiRow* PlayStatistics::SenkeiCheck(const Kyokumen& after, const Te& te, int mover, int turn) {
    const SenkeiRow* row = SenkeiData::Recognise(after, te, mover, turn, senkeiUsedIDList);
    if (!row) return nullptr;
    // The check searches for Japanese words, so it has to be given the name in that language.
    EventSenkeiCheck(row->names[0]);
    // The list goes into Recognise above, which is how an opening already shown is kept from
    // counting again.
    senkeiUsedIDList.push_back(row->id);
    senkeiSendData += QString("%1_%2,").arg(row->id).arg(turn);
    if (!replaying) CountOpening(row->id);
    return row;
}

void PlayStatistics::IbiFuriChack(const Kyokumen& after, bool isSente, int turn, bool userEventNow) {
    if (ibishaChack) return;
    const int file = RookFile(after, isSente);
    // Once cleared, the flag stays cleared even if the rook returns. A missing rook has file 0 and
    // changes nothing.
    if (file >= kMiddleFile) isIbisha = false;
    if (RookFile(after, !isSente) >= kMiddleFile) isIbisha_Enemy = false;
    // The style is settled at move 15 while an event is on, otherwise at the first capture that
    // counts as fighting. Until then only the two flags are updated.
    if (userEventNow ? turn < kRookStyleTurnInEvents : !HasFightBegun(after)) return;

    // Set in a replay too, so that the moves played after resuming do not count the style a second
    // time.
    ibishaChack = true;
    if (replaying) return;
    // Files 2 to 8 map to consecutive entries: file 2 to Ibisha itself and file 8 to Ibisha + 6.
    // Files 1 and 9, and the 0 of a missing rook, go to Other.
    const int style = file >= 2 && file <= 8 ? SaveData::Ibisha + file - 2 : SaveData::Other;
    SaveData::OnlineHishaSuziRecord(style, SaveData::OnlineHishaSuziLoad(style) + 1);
}

void PlayStatistics::KomaUseChack(const Te& te) const {
    if (replaying) return;
    SaveData::Credit(SaveData::OnlineTotleKomaUseCount, 1);
    const int piece = WithoutOwner(te.koma);
    SaveData::OnlineKomaUseCountRecord(piece, SaveData::OnlineKomaUseCountLoad(piece) + 1);
}

void PlayStatistics::EventPromoteCheck(const Te& te) {
    if (!te.promote) return;
    // The counter is raised inside the log call, here and in the next line, so removing the call
    // would lose the count.
    if (WithoutOwner(te.koma) == KA) Log::Info("角成: " + QString::number(++kakuPromoteCount));
    if (WithoutOwner(te.koma) == HI) Log::Info("飛車成: " + QString::number(++hiPromoteCount));
}

void PlayStatistics::EventSenkeiCheck(const QString& senkeiName) {
    // The first castle found stays. A name that matches neither family leaves NoCastle, so a later
    // opening can still set it.
    if (senkeiType != NoCastle) return;
    senkeiType = senkeiName.contains("矢倉") ? Yagura : senkeiName.contains("美濃") ? Mino : NoCastle;
}

void PlayStatistics::EventShoteCheck(const Te& lastTe, bool isSente, int turn) {
    if (shoteType != 0 || turn != (isSente ? 1 : 2)) return;
    // Seen from the player's own side, the same two squares serve sente and gote.
    const Pos to = AsSeenBy(isSente, lastTe._to);
    shoteType = to == Pos(6, 2) ? 1 : to == Pos(6, 7) ? 2 : 0;
}

// Each king move up to move 50 overwrites the last, so the final one in that span decides. File 5
// gives 0, file 3 gives 1 and file 7 gives 2.
void PlayStatistics::EventOuPositionCheck(const Te& lastTe, bool isSente, int turn) {
    if (turn > kKingSideTurns || WithoutOwner(lastTe.koma) != OU) return;
    const int file = AsSeenBy(isSente, lastTe._to).suji;
    ouPositionType = file == kMiddleFile ? 0 : file < kMiddleFile ? 1 : 2;
}
