/*
 * Computes the figures of the statistics from the stored counts and the game log. A share is kept
 * as a part and a whole, and divided only when it is ranked or written. The rankings of openings
 * take their counts as an argument, for which OwnOpenings supplies the player's own; WinsOfUses
 * gathers them by opening, and Top chooses and sorts.
 */
#include "records/statistics/record_figures.h"

#include <cmath>

#include "app/l10n/localization.h"
#include "app/shell/shogi_singleton.h"
#include "kifu/store/record_data_json.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "tables/senkei_data.h"

namespace {

using RecordFigures::Share;

constexpr Trilingual kai{"回", "Times", "次"};
constexpr Trilingual byou{"秒", "Seconds", "秒"};
constexpr Trilingual te{"手", "Moves", "手"};
// Stands before the number and is empty in the first two languages: 85 moves read 85手 in the first
// and 第85手 in the third.
constexpr Trilingual te2{"", "", "第"};

// A part beyond its whole, or below none, is a damaged count.
float Quotient(qint64 part, qint64 whole) {
    // 5 of 3 gives 1 and -1 of 3 gives 0. The whole is tested first because it is the upper bound
    // of the clamp, which must not lie below the lower one.
    return whole > 0 ? float(std::clamp(part, qint64(0), whole)) / float(whole) : 0;
}

// Halves go to the even neighbour.
QString PerGame(float total) {
    // A total of 7 over 2 games is 3.5 and reads 4, while 5 over 2 is 2.5 and reads 2. Without
    // games it reads 0.
    const int games = SaveData::OnlineCountAll.Get();
    return QString::number(games > 0 ? std::nearbyint(total / float(games)) : 0, 'f', 0);
}

qint64 PointsToNextRank() {
    const auto& ranks = MyPageData::RankMaster();
    // The index of a rank is its position in the table. The last rank has none after it and gives
    // 0; otherwise a next rate of 1500 against the player's 1420 gives 80.
    const int next = MyPageData::NowRankGet().index + 1;
    return next < std::ssize(ranks) ? qint64(ranks[next].rate) - SaveData::OnlineRate.Get() : 0;
}

std::vector<Share> OfTheirSum(std::vector<Share> shares) {
    qint64 total = 0;
    // The sum must be complete before any share receives it. A negative part adds nothing here,
    // and Quotient reads it as 0 later.
    for (const Share& share : shares) total += std::max<qint64>(share.part, 0);
    for (Share& share : shares) share.whole = total;
    return shares;
}

// In the order of the table, with the wins as the part and the uses as the whole.
std::vector<Share> WinsOfUses(const QList<SenkeiRateDto>& counts) {
    std::vector<Share> openings;
    for (const SenkeiRow& row : SenkeiData::Rows()) {
        // This reference holds only until the next emplace_back, so the opening is summed up
        // before the next one is added.
        Share& opening = openings.emplace_back(Share{.name = row.Name(Language::NowLanguage)});
        for (const SenkeiRateDto& count : counts) {
            // Counts that repeat an id are added together, and ids outside the table are left out.
            if (count.senkei_id != row.id) continue;
            opening.part += count.win;
            opening.whole += count.count;
        }
    }
    return openings;
}

// Both the choice and the exchanges decide the order of equals.
std::vector<Share> Top(const std::vector<Share>& candidates, int rows, double (*valueOf)(const Share&)) {
    // Starts with nameless blanks, and a candidate must beat the weakest entry to replace it.
    // Values 3, 5, 4 for two rows give 3, 5, then 4, 5, and the exchanges below make it 5, 4.
    // Blanks that nobody replaced are erased at the end, so the result may be shorter than asked.
    // At least one row must be asked for, as the weakest of none cannot be read.
    std::vector<Share> top(rows);
    for (const Share& candidate : candidates) {
        const auto weakest = std::ranges::min_element(top, {}, valueOf);
        if (valueOf(candidate) > valueOf(*weakest)) *weakest = candidate;
    }
    for (Share& a : top) {
        for (Share& b : top) {
            if (valueOf(b) < valueOf(a)) std::swap(a, b);
        }
    }
    std::erase_if(top, [](const Share& share) { return share.name.isEmpty(); });
    return top;
}

}  // namespace

std::vector<RecordData> RecordFigures::AgainstTheComputer() {
    const std::vector<TaikyokuLogData> log = TaikyokuLog::GetKyokumenLogData();
    std::vector<RecordData> table;
    for (int level = 0; level < ShogiSingleton::CpuLevelMax; ++level) {
        // Level 0 is opponent -1, which is not looked up in the log: it has only the carried
        // games.
        const int opponent = level - 1;
        const auto logged = opponent < 0 ? TaikyokuLog::Tally() : TaikyokuLog::Count(log, opponent);
        const auto carried =
            RecordDataJson::FromJSON(SaveData::TakeoverRecordGameLoad(opponent)).value_or(RecordDataJson());
        // The log's counts are widened before the addition, so that the sums are made in 64 bits.
        table.push_back({level, qint64(logged.win) + carried.win, qint64(logged.lose) + carried.lose,
                         qint64(logged.draw) + carried.draw});
    }
    return table;
}

QString RecordFigures::RatioText(const RecordData& data) {
    // Draws do not count: 6 wins, 2 losses and 4 draws give 0.750.
    return QString::number(Quotient(data.win, data.win + data.lose), 'f', 3);
}

QString RecordFigures::CountText(qint64 count) { return QString::number(count) + kai.Now(); }

QString RecordFigures::ShareText(qint64 part, qint64 whole) {
    // No games at all read 0％, while none out of 5 reads 0.0％.
    return (whole > 0 ? QString::number(Quotient(part, whole) * 100, 'f', 1) : "0") + "％";
}

QStringList RecordFigures::OnlineOverview() {
    using namespace SaveData;
    // The figures carry no labels, so their position in the list is all that tells them apart.
    return {CountText(OnlineCountAll.Get()),
            CountText(OnlineWins()),
            ShareText(OnlineWins(), OnlineCountAll.Get()),
            CountText(OnlineBestWinConsective.Get()),
            QString::number(OnlineRate.Get()),
            QString::number(OnlineBestRate.Get()),
            QString::number(PointsToNextRank()),
            te2.Now() + PerGame(float(OnlineTotleTe.Get())) + te.Now(),
            PerGame(float(OnlineTotleOute.Get())) + kai.Now(),
            PerGame(float(OnlineTotleEnemyOute.Get())) + kai.Now(),
            PerGame(OnlineTotleThinkTime.Get()) + byou.Now()};
}

std::vector<Share> RecordFigures::RookStyles() {
    // The names are one text split at the bars and looked up by the value of the style; a missing
    // one is empty.
    const QStringList names = Localization::GetText("stats.rookStyles").split('|');
    std::vector<Share> styles;
    for (int style = SaveData::Ibisha; style <= SaveData::Other; ++style)
        styles.push_back({names.value(style), SaveData::OnlineHishaSuziLoad(style)});
    return OfTheirSum(std::move(styles));
}

std::vector<Share> RecordFigures::PieceUse() {
    const QStringList names = Localization::GetText("stats.pieceNames").split('|');
    std::vector<Share> pieces;
    // The name is looked up by the number of pieces added so far, so the localized text must
    // follow this order, from FU first to RY fourteenth.
    for (const KOMAINF koma : {FU, KY, KE, GI, KI, KA, HI, OU, TO, NY, NK, NG, UM, RY})
        pieces.push_back({names.value(std::ssize(pieces)), SaveData::OnlineKomaUseCountLoad(koma)});
    return OfTheirSum(std::move(pieces));
}

QList<SenkeiRateDto> RecordFigures::OwnOpenings() {
    QList<SenkeiRateDto> counts;
    // Starts after 0, the id of the total. Ids without a row in the table are included here and
    // dropped in WinsOfUses.
    for (int id = 1; id <= SenkeiData::LargestId(); ++id)
        counts.append({id, SaveData::SenkeiCountLoad(id), SaveData::SenkeiWinCountLoad(id)});
    return counts;
}

std::vector<Share> RecordFigures::MostUsedOpenings(const QList<SenkeiRateDto>& counts, int rows) {
    std::vector<Share> uses = WinsOfUses(counts);
    // The uses must move to the part before OfTheirSum overwrites the whole. The sum is taken
    // before Top chooses, so each share is of all openings, not just of those listed.
    for (Share& opening : uses) opening.part = opening.whole;
    return Top(OfTheirSum(std::move(uses)), rows, [](const Share& share) { return double(share.part); });
}

std::vector<Share> RecordFigures::BestOpenings(const QList<SenkeiRateDto>& counts, int rows, int fewestWins) {
    std::vector<Share> wins = WinsOfUses(counts);
    // With a fewestWins of 3, an opening that won 2 of 2 is dropped, though its rate would beat 9
    // of 10.
    std::erase_if(wins, [=](const Share& opening) { return opening.part < fewestWins; });
    return Top(wins, rows, [](const Share& share) { return double(Quotient(share.part, share.whole)); });
}
