/*
 * Works out the points that a rated game moves between two players and writes them into the saved
 * data and the opponent's record. Settle takes the player's old rank and the change first, lets
 * Book overwrite the saved values, then applies the opposite change to the opponent. Book can also
 * be used alone, when a game is settled without a result screen.
 */
#include "online/results/online_rating.h"

#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"

namespace OnlineRating {
namespace {

// Between equals; it grows by kSlope for each point that the winner was behind.
constexpr float kEvenPoints = 16;
constexpr float kSlope = 0.04f;
constexpr float kLeastPoints = 1;
constexpr float kMostPoints = 31;
constexpr int kRecentResults = 10;

int WinnersPoints(int winnerRate, int loserRate) {
    // Converted before subtracting, since the difference of two extreme ints could overflow.
    const float behind = static_cast<float>(loserRate) - static_cast<float>(winnerRate);
    // A winner 100 points behind gains 100 * 0.04 + 16 = 20; one 400 ahead would gain 0 and is
    // raised to 1. The cast drops the fraction, so 16.4 gives 16.
    return static_cast<int>(std::clamp(behind * kSlope + kEvenPoints, kLeastPoints, kMostPoints));
}

QString LogEntry(int enemyRank, Result result) { return QString("%1_%2").arg(enemyRank).arg(result); }

// A peer's count may be as large as an int goes.
int Next(int count) { return count + (count < std::numeric_limits<int>::max()); }

int HeldRate(int rate) { return std::clamp(rate, 0, OnlineMaster::MaxRate); }

void RaiseBest(const BoundedPreference& best, int value) { best.Set(std::max(best.Get(), value)); }

}  // namespace

int Change(int ownRate, int enemyRate, Result result) {
    if (result == Drawn) return 0;
    // The loser gives up exactly what the winner gains. Disconnected takes this branch too and
    // costs the same as a loss.
    return result == Won ? WinnersPoints(ownRate, enemyRate) : -WinnersPoints(enemyRate, ownRate);
}

int NewcomerBonus(int games, int ownRate, int enemyRate) {
    using namespace OnlineMaster;
    const int bonus = RateAdjustmentPoint(games);
    // Up to RateAdjustmentNumFirst games the bonus needs no condition; after that the opponent
    // must have been at least the bonus above the player. Past RateAdjustmentNumSecond there is
    // none.
    const bool earned = games <= RateAdjustmentNumFirst || enemyRate >= ownRate + bonus;
    return games <= RateAdjustmentNumSecond && earned ? bonus : 0;
}

void Book(Result result, int enemyRank, int enemyRate) {
    using namespace SaveData;
    const bool won = result == Won;
    // Both are read before any write, because the change and the bonus go by the state before the
    // game.
    const int rate = OnlineRate.Get(), games = OnlineCountAll.Get();
    OnlineBattleLog.Set(LogEntry(MyPageData::RankAt(enemyRank).index, result));
    OnlineRate.Set(rate + Change(rate, enemyRate, result) +
                   (won ? NewcomerBonus(games, rate, enemyRate) : 0));
    // Reads the rate back, so that the best follows what was really stored.
    RaiseBest(OnlineBestRate, OnlineRate.Get());
    OnlineRank.Set(MyPageData::NowRankGet().index);
    OnlineCountAll.Set(games + 1);
    Credit(OnlineTotleCount, 1);
    SaveData::Credit(OnlineCountWin, won);
    OnlineWinConsective.Set(won ? OnlineWinConsective.Get() + 1 : 0);
    RaiseBest(OnlineBestWinConsective, OnlineWinConsective.Get());
    // A draw ends the streak as a loss does, and the moves counted for that streak go with it.
    if (!won) OnlineWinConsectiveTotleTe.Set(0);
}

void Settle(Result result, OnlineDto& enemy) {
    // Must come before Book, which replaces both saved values; the opponent's log entry below
    // needs the old rank.
    const int oldRank = SaveData::OnlineRank.Get(),
              change = Change(SaveData::OnlineRate.Get(), enemy.rate, result);
    Book(result, enemy.rank, enemy.rate);

    const bool enemyWon = result == Lost || result == Disconnected;
    // Held within range before the arithmetic, as a peer's rate may be any int and could overflow.
    const int rate = HeldRate(enemy.rate);
    // The change is the player's gain, so +16 here takes 16 from the opponent. The player's own
    // newcomer bonus is not part of it and costs the opponent nothing.
    enemy.rate = HeldRate(rate - change +
                          (enemyWon ? NewcomerBonus(enemy.count_all, rate, SaveData::OnlineRate.Get()) : 0));
    enemy.rank = MyPageData::RateToRankIndex(enemy.rate);
    enemy.count_all = Next(enemy.count_all);
    if (enemyWon) enemy.count_win = Next(enemy.count_win);
    enemy.win_consective = enemyWon ? Next(enemy.win_consective) : 0;

    QStringList entries = enemy.log_battle.split(',', Qt::SkipEmptyParts);
    entries.removeIf([](const QString& entry) { return !SaveData::ReadBattleLogEntry(entry); });
    // The result is turned round to the opponent's view: a loss or a disconnection of the player
    // is logged as Won.
    entries.append(LogEntry(oldRank, enemyWon ? Won : result == Won ? Lost : Drawn));
    // Keeps the newest ten entries. The closing comma adds no entry when the log is split again,
    // since empty parts are skipped.
    enemy.log_battle = entries.last(std::min<qsizetype>(entries.size(), kRecentResults)).join(',') + ',';
}

}  // namespace OnlineRating
