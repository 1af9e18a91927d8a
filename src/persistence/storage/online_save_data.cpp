/*
 * Computes the values of online play that are more than one stored entry: the rating kept in
 * range, the recent results joined from their slots, the disconnections counted from them, the
 * most used opening and the current icon. The getters and setters work on the plain preferences of
 * the header, which hold the state. Some reads also write: reading the battle log clears damaged
 * entries, and reading the tactics stores a copy.
 */
#include "persistence/storage/online_save_data.h"

#include <algorithm>

#include "persistence/storage/my_page_data.h"
#include "platform/log.h"
#include "tables/avatar_master.h"
#include "tables/online_master.h"
#include "tables/senkei_data.h"

namespace {

constexpr int kRecentResults = SaveData::OnlineBattleLogLength;
constexpr int kOwnDisconnection = SaveData::OnlineResultDisconnected;
int NewestLogSlot() { return SaveData::OnlineBattleLogIndex.Get(); }

// A damaged entry would be shown, uploaded and built into the opponent's card as it stands.
QString ReadableLogEntry(int slot) {
    const QString entry = SaveData::OnlineBattleLogLoad(slot);
    // An empty slot is one not played or already cleared, so it is returned before the check and
    // never logged as damage.
    if (entry.isEmpty() || SaveData::ReadBattleLogEntry(entry)) return entry;
    Log::Error(QString("The battle log's entry %1 does not read and is dropped: %2").arg(slot).arg(entry));
    SaveData::OnlineBattleLogRecord(slot, "");
    return "";
}

// The getter and setter of OnlineIcon both choose through this, so changing the sex type switches
// icons and leaves the other one stored.
const Preference<QString>& IconOfSexType() {
    return SaveData::OnlineIconSexType.Get() == AvatarMaster::kMale ? SaveData::OnlineIconMale
                                                                    : SaveData::OnlineIconFemale;
}

}  // namespace

int SaveData::OnlineWins() { return std::min(OnlineCountWin.Get(), OnlineCountAll.Get()); }

int SaveData::RateInRange(int rate) { return std::clamp(rate, 0, OnlineMaster::MaxRate); }

constexpr ComputedPreference<int> SaveData::OnlineRate{[] { return RateInRange(OnlineRateTakeover.Get()); },
                                                       [](const int& rate) {
                                                           OnlineRateTakeover.Set(RateInRange(rate));
                                                           // The hook may be unset, and calling an empty
                                                           // std::function throws. It gets the value read back
                                                           // from the store, not the argument.
                                                           if (onlineRateWritten)
                                                               onlineRateWritten(OnlineRateTakeover.Get());
                                                       }};

constexpr ComputedPreference<QString> SaveData::OnlineBattleLog{
    [] {
        QString log;
        const int newest = NewestLogSlot();
        // Goes from the oldest slot to the newest. With the newest at 3 it reads slots -6 to 3,
        // and those below 1 were never written and give empty pieces, so the text always has ten
        // commas.
        for (int age = kRecentResults - 1; age >= 0; --age) log += ReadableLogEntry(newest - age) + ',';
        return log;
    },
    [](const QString& entry) {
        // The index starts at 0 and is raised before use, so the first result goes to slot 1.
        const int slot = NewestLogSlot() + 1;
        OnlineBattleLogIndex.Set(slot);
        OnlineBattleLogRecord(slot, entry);
    }};

void SaveData::OnlineBattleLogDelete() {
    // The index is reset after the loop because it tells the loop where to start; reset first,
    // only slot 0 would be cleared.
    for (int slot = NewestLogSlot(); slot >= 0; --slot) OnlineBattleLogRecord(slot, "");
    OnlineBattleLogIndex.Set(0);
}

std::optional<SaveData::BattleLogEntry> SaveData::ReadBattleLogEntry(const QString& entry) {
    const QStringList fields = entry.split('_');
    bool rankReads = false, resultReads = false;
    // value() gives an empty text for a missing field, which then fails to read. "12_3" is rank 12
    // with a disconnection; "12", "12_1_0" and "40_1" are refused, as the ranks end at 33.
    const BattleLogEntry read{fields.value(0).toInt(&rankReads), fields.value(1).toInt(&resultReads)};
    const bool known = read.enemyRank >= 0 && read.enemyRank <= MyPageData::RankMaster().back().index &&
                       read.result >= 0 && read.result <= kOwnDisconnection;
    return fields.size() == 2 && rankReads && resultReads && known ? std::optional(read) : std::nullopt;
}

int SaveData::OnlineDisconnectCountNow() {
    // The comma after the last entry adds one empty piece. It and the unplayed slots have no
    // second field, which reads as 0 and is not counted.
    return static_cast<int>(std::ranges::count_if(OnlineBattleLog.Get().split(','), [](const QString& entry) {
        return entry.section('_', 1, 1).toInt() == kOwnDisconnection;
    }));
}

constexpr ComputedPreference<int> SaveData::OnlineTactics{[] {
                                                              // Each read also copies the value to its own key, so
                                                              // that entry is only as recent as the last read.
                                                              Preferences::SetInt("OnlineTacticsSave",
                                                                                  SenkeiIDBest.Get());
                                                              return SenkeiIDBest.Get();
                                                          },
                                                          [](const int&) {}};

int SaveData::SenkeiBest() {
    // max_element gives the first of equal rows. The result is dereferenced at once, so the table
    // must not be empty.
    const auto& best = *std::ranges::max_element(
        SenkeiData::Rows(), {}, [](const SenkeiRow& row) { return SenkeiCountLoad(row.id); });
    return SenkeiCountLoad(best.id) > 0 ? best.id : 0;
}

constexpr ComputedPreference<QString> SaveData::OnlineIcon{
    [] { return IconOfSexType().Get(); }, [](const QString& icon) { IconOfSexType().Set(icon); }};
