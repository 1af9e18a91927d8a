#pragma once

#include <optional>

#include "persistence/storage/computed_preference.h"
#include "persistence/storage/indexed_preference.h"
#include "persistence/storage/stored_ranges.h"
#include "tables/online_master.h"

// The part of the save data that describes the player in online play and in events.
namespace SaveData {

// ---- Rating and results

// Reading and writing clamp the rating to what a player can hold, so that a damaged store shows, ranks and
// uploads one rating; writing then tells `onlineRateWritten` what was stored.
extern const ComputedPreference<int> OnlineRate;
// The ratings that the game gives, from 0 to OnlineMaster::MaxRate; OnlineRate's setter keeps to them.
int RateInRange(int rate);
inline std::function<void(int rate)> onlineRateWritten;
inline const BoundedPreference OnlineRateTakeover{"OnlineRateSave", 250,
                                                  kCount};  // the same entry, written as it is
inline const BoundedPreference OnlineBestRate{"OnlineBestRateSave", 250, {0, OnlineMaster::MaxRate}};
// An index of the ranks, as every screen shows it and every upload sends it.
inline const BoundedPreference OnlineRank{"OnlineRankSave", 0, {0, OnlineMaster::kRanks - 1}};
inline const BoundedPreference OnlineCountAll{"OnlineCountAllSave", 0, kGames};
inline const BoundedPreference OnlineCountWin{"OnlineCountWinSave", 0, kGames};
// The wins as every screen shows and every upload sends them: never more than the games.
int OnlineWins();
inline const BoundedPreference OnlineWinConsective{"OnlineWinConsectiveSave", 0, kGames};
inline const BoundedPreference OnlineBestWinConsective{"OnlineBestWinConsectiveSave", 0, kGames};
inline const BoundedPreference OnlineWinConsectiveTotleTe{"OnlineWinConsectiveTotleTeSave", 0, kCount};
inline const BoundedPreference OnlinePlayIdCount{"OnlinePlayIdCountSave", 0, kCount};

// ---- Move statistics

inline const BoundedPreference OnlineTotleCount{"OnlineTotleCountSave", 0, kGames};
inline const BoundedPreference OnlineTotleTe{"OnlineTotleTeSave", 0, kCount};
inline const RangedPreference<float> OnlineTotleThinkTime{
    "OnlineTotleThinkTimeSave", 0, {0, std::numeric_limits<float>::max()}};  // seconds
inline const BoundedPreference OnlineTotleOute{"OnlineTotleOuteSave", 0, kCount};
inline const BoundedPreference OnlineTotleEnemyOute{"OnlineTotleEnemyOuteSave", 0, kCount};
inline const BoundedPreference OnlineTotleKomaUseCount{"OnlineTotleKomaUseCountSave", 0, kCount};
RANGED_FAMILY(OnlineKomaUseCountLoad, OnlineKomaUseCountRecord, "OnlineKomaUseCountSave", 0, kCount, int,
              int)  // by piece

// The files on which the rook is played.
enum HishaSuziType : int {
    Ibisha,
    Sodebisha,
    Migisokenbisha,
    Nakabisha,
    Sikenbisha,
    Sankenbisha,
    Mukaibisha,
    Other
};
RANGED_FAMILY(OnlineHishaSuziLoad, OnlineHishaSuziRecord, "OnlineHishaSuziSave", 0, kCount, int,
              int)  // by type

// ---- Recent results

// The entries that reading gives, and the highest result that an entry holds (its own disconnection).
inline constexpr int OnlineBattleLogLength = 10;
inline constexpr int OnlineResultDisconnected = 3;
// Writing adds one entry: the opponent's rank, "_" and the result. Reading gives the last ten, oldest first
// and each followed by ","; those not yet played are empty, and so is one that does not read, which reading
// logs once and clears.
extern const ComputedPreference<QString> OnlineBattleLog;
inline const BoundedPreference OnlineBattleLogIndex{
    "OnlineBattleLogIndexSave", 0, {0, 1'000'000}};  // the newest slot
INDEXED_PREFERENCE(OnlineBattleLogLoad, OnlineBattleLogRecord, "OnlineBattleLogSave", QString,
                   int)  // by slot
void OnlineBattleLogDelete();
// One entry of anybody's battle log, when it holds a row of the rank table and a result up to a
// disconnection.
struct BattleLogEntry {
    int enemyRank = 0;
    int result = 0;
};
std::optional<BattleLogEntry> ReadBattleLogEntry(const QString& entry);

// The player's own disconnections among the last ten results.
int OnlineDisconnectCountNow();
inline const BoundedPreference OnlineDisconnectCountAll{"OnlineDisconnectCountAllSave", 0, kCount};
inline const BoundedPreference OnlineDisconnectLock{"OnlineDisconnectLockSave", 0, kSwitch,
                                                    OutOfRange::Low};  // only 1 locks
inline const Preference<QString> OnlineDisconnectUnLockDate{
    "OnlineDisconnectUnLockDateSave"};  // when the lock ends

// ---- Profile and openings

inline const Preference<QString> OnlineInformation{"OnlineInformationSave"};
inline const BoundedPreference OnlineWaintingLevel{
    "OnlineWaintingLevelSave", 8, {0, 15}};  // of the practice game
inline const BoundedPreference SenkeiIDBest{"SenkeiIDBestSave", 0, kCount};
// Follows SenkeiIDBest; writing does nothing.
extern const ComputedPreference<int> OnlineTactics;
// The most used opening by the counts, the earlier row of equals; 0 while none was used.
int SenkeiBest();
RANGED_FAMILY(SenkeiCountLoad, SenkeiCountSaveRecord, "SenkeiCountSave", 0, kCount, int, int)  // by id
RANGED_FAMILY(SenkeiWinCountLoad, SenkeiWinCountSaveRecord, "SenkeiWinCountSave", 0, kCount, int,
              int)  // by id

// ---- Avatar

inline const BoundedPreference OnlineIconSexType{"OnlineIconSexTypeSave", 1, {0, 2}};  // 1 male, else female
inline const Preference<QString> OnlineIconMale{"OnlineIconMaleSave"};
inline const Preference<QString> OnlineIconFemale{"OnlineIconFemaleSave"};
// The one of the two that the sex type chooses.
extern const ComputedPreference<QString> OnlineIcon;
// Ownership: only 1 owns a part.
FLAG_FAMILY(OnlineIconBuyLoad, OnlineIconBuyRecord, "OnlineIconBuySave", int, int,
            int)  // by category and part number

// ---- Tags and rankings

inline const BoundedPreference TagSaveCount{"TagSaveCountSave", 0, kCount};
inline const StoredIdList OnlineTagNewLog{"OnlineTagNewLogSave"};    // ids seen
inline const StoredIdList OnlineTagLikeLog{"OnlineTagLikeLogSave"};  // ids liked
inline const StoredIdList OnlineTagNGLog{"OnlineTagNGLogSave"};      // ids hidden
inline const BoundedPreference OnlineRankingMonthlyScore{"OnlineRankingMonthlyScoreSave", 0, kCount};
inline const BoundedPreference OnlineRankingDailyScore{"OnlineRankingDailyScoreSave", 0, kCount};
inline const Preference<QString> OnlineRankingMonthlyDateTime{"OnlineRankingMonthlyDateTimeSave"};
inline const Preference<QString> OnlineRankingDailyDateTime{"OnlineRankingDailyDateTimeSave"};

// ---- Events

RANGED_FAMILY(UserEventRewardLoad, UserEventRewardRecord, "UserEventRewardSave_", 0, kSwitch, int, int,
              int)  // by event id and event sub id
INDEXED_PREFERENCE(NewEventGetLoad, NewEventGetRecord, "NewEventGetSave_", QString, int)     // by event id
INDEXED_PREFERENCE(NewEventSlotLoad, NewEventSlotRecord, "NewEventSlotSave_", QString, int)  // by event id
// By event id; only 0 opens the description.
RANGED_FAMILY(UserEventDescriptionShowLoad, UserEventDescriptionShowRecord, "UserEventDescriptionShowSave_",
              0, kAnyNumber, int, int)

}  // namespace SaveData
