/*
 * Spreads a finished game over the local totals, the opening statistics on the server and the
 * rankings. CountLocally and SendOpenings work from the same report but do not depend on each
 * other; RankingScorePlusCheck stands apart and needs only the outcome.
 */
#include "online/results/game_reports.h"

#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/ranking_api.h"
#include "persistence/webapi/senkei_api.h"
#include "platform/log.h"

namespace {

constexpr int kShortestReportedGame = 50;
// Black reports the game; White does too when it has played this opening.
constexpr int kWhitesOwnOpening = 43;
constexpr int kReportedOfAKind = 3;

}  // namespace

void OnlineGameReport::CountLocally() const {
    using namespace SaveData;
    Credit(OnlineTotleTe, moves);
    Credit(OnlineTotleOute, checks[side]);
    Credit(OnlineTotleEnemyOute, checks[1 - side]);
    // The totals above grow with every result; the streak's moves and the wins by opening below
    // grow with a win alone.
    if (result != 0) return;
    Credit(OnlineWinConsectiveTotleTe, moves);
    for (const int id : statistics.senkeiUsedIDList) {
        SenkeiWinCountSaveRecord(id, SenkeiWinCountLoad(id) + 1);
        Log::Info(QString("SenkeiWinCount ID : %1Count : %2").arg(id).arg(SenkeiWinCountLoad(id)));
    }
}

void OnlineGameReport::SendOpenings() const {
    if (statistics.senkeiUsedIDList.empty()) return;
    QList<int> strategies, castles;
    QStringList newestFirst;
    for (const int id : statistics.senkeiUsedIDList) {
        QList<int>& kind = id < SenkeiData::kFirstCastleId ? strategies : castles;
        // Each kind keeps its first three in the order of the list, while newestFirst takes every
        // id in reverse: 5 then 43 becomes "43,5".
        if (kind.size() < kReportedOfAKind) kind.append(id);
        newestFirst.prepend(QString::number(id));
    }
    // White's own opening is looked for after the cut to three, so it counts only among the first
    // three strategies. A 60-move game with it is sent by White as well; one of 49 moves is sent
    // by neither side.
    if (moves >= kShortestReportedGame && (side == 0 || strategies.contains(kWhitesOwnOpening))) {
        const int ranging = !statistics.isIbisha, enemyRanging = !statistics.isIbisha_Enemy;
        // value() gives 0 for a place that was not filled, so two strategies are sent as two ids
        // and a 0. The last field counts the ranging sides, from 0 to 2.
        Senkei::SendSenkei({SaveData::GenerateId.Get(), enemy.generate_id, SaveData::OnlineRate.Get(),
                            enemy.rate, playId, result, strategies.value(0), strategies.value(1),
                            strategies.value(2), castles.value(0), castles.value(1), castles.value(2),
                            ranging, enemyRanging, ranging + enemyRanging});
    }
    // Sent whatever the side and the length of the game, unlike the report above.
    SenkeiRate::SendSenkeiRate(newestFirst.join(','), result == 0);
}

void RankingScorePlusCheck(bool win) {
    if (win && ServerSave::RankingSendSetting.Get() != 0 && !SaveData::GenerateId.Get().isEmpty())
        BM::Ranking::InsertRankingList();
}
