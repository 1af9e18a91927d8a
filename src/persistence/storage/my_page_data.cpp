/*
 * Builds the table of ranks once and answers lookups in it by index and by rating, next to a
 * handicap time table and a check of refused characters. A rating is turned into an index and the
 * index into a row, so the lookups depend on the table being ordered by rating and on each row's
 * index being its position.
 */
#include "persistence/storage/my_page_data.h"

#include <algorithm>

#include "persistence/storage/save_data.h"

using OnlineMaster::Rank;

namespace {

constexpr int kKyuRanks = 25;
constexpr int kLowestRankRate = 250;
constexpr int kKyuStep = 50;
constexpr std::pair<int, const char*> kDanRanks[] = {
    {1500, "初段"}, {1600, "ニ段"}, {1750, "三段"},
    {1900, "四段"}, {2050, "五段"}, {2200, "六段"},
    {2350, "七段"}, {2500, "八段"}, {OnlineMaster::kTopRankRate, "九段"}};

constexpr OnlineMaster::HandicapTime HandicapTimeMaster[] = {
    {0, 35, 35}, {1, 34, 36}, {2, 34, 36}, {3, 33, 37}, {4, 33, 37}, {5, 32, 38},
    {6, 32, 38}, {7, 31, 39}, {8, 31, 39}, {9, 30, 40}, {10, 30, 40}};

// The stored rank is limited to kRanks - 1, so the 25 kyu rows and 9 dan rows must add up to
// kRanks.
static_assert(kKyuRanks + std::ssize(kDanRanks) == OnlineMaster::kRanks);

std::vector<Rank> BuildRanks() {
    std::vector<Rank> ranks;
    for (int index = 0; index < kKyuRanks; ++index) {
        const int kyu = kKyuRanks - index;
        // Index 0 is 25 kyu at 250, and index 24 is 1 kyu at 250 + 50 * 24 = 1450.
        ranks.push_back({index, kLowestRankRate + kKyuStep * index, kyu, 0, QString("%1級").arg(kyu),
                         QString("%1Kyu").arg(kyu)});
    }
    for (int dan = 1; const auto& [rate, name] : kDanRanks) {
        ranks.push_back({kKyuRanks + dan - 1, rate, dan, 1, name, QString("%1Dan").arg(dan)});
        ++dan;
    }
    return ranks;
}

}  // namespace

const std::vector<Rank>& MyPageData::RankMaster() {
    static const auto ranks = BuildRanks();
    return ranks;
}

const Rank& MyPageData::RankAt(int index) {
    return RankMaster()[std::clamp(index, 0, RankMaster().back().index)];
}

int MyPageData::RateToRankIndex(int rate) {
    // Finds the first row above the rating and steps back one: 1499 gives index 24 and 1500 gives
    // 25. A rating below 250 has no row to step back to and gets index 0.
    const auto above = std::ranges::upper_bound(RankMaster(), rate, {}, &Rank::rate);
    return above == RankMaster().begin() ? 0 : std::prev(above)->index;
}

const Rank& MyPageData::NowRankGet() { return RankAt(RateToRankIndex(SaveData::OnlineRate.Get())); }

OnlineMaster::HandicapTime MyPageData::HandicapTimeGet(int range) {
    constexpr int last = std::ssize(HandicapTimeMaster) - 1;
    // A negative range gets the last row too.
    return HandicapTimeMaster[range >= 0 && range < last ? range : last];
}

bool MyPageData::CheckNGWord(const QString& s) {
    return std::ranges::any_of(NGWords, [&](QChar refused) { return s.contains(refused); });
}
