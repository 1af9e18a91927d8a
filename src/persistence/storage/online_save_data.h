#pragma once

#include <optional>

#include "persistence/storage/computed_preference.h"
#include "persistence/storage/indexed_preference.h"

// The part of the save data that describes the player in online play and in events.
namespace SaveData {

// ---- Rating and results

// Reading and writing clamp the rating to what a player can hold, so that a damaged store shows, ranks and
// uploads one rating; writing then tells `onlineRateWritten` what was stored.
extern const ComputedPreference<int> OnlineRate;
// The ratings that the game gives, from 0 to OnlineMaster::MaxRate; OnlineRate's setter keeps to them.
int RateInRange(int rate);
inline std::function<void(int rate)> onlineRateWritten;
inline const Preference<int> OnlineRateTakeover{"OnlineRateSave", 250};  // the same entry, written as it is
inline const Preference<int> OnlineBestRate{"OnlineBestRateSave", 250};
inline const Preference<int> OnlineRank{"OnlineRankSave"};
inline const Preference<int> OnlineCountAll{"OnlineCountAllSave"};
inline const Preference<int> OnlineCountWin{"OnlineCountWinSave"};
inline const Preference<int> OnlineWinConsective{"OnlineWinConsectiveSave"};
inline const Preference<int> OnlineBestWinConsective{"OnlineBestWinConsectiveSave"};
inline const Preference<int> OnlineWinConsectiveTotleTe{"OnlineWinConsectiveTotleTeSave"};
inline const Preference<int> OnlinePlayIdCount{"OnlinePlayIdCountSave"};

// ---- Move statistics

inline const Preference<int> OnlineTotleCount{"OnlineTotleCountSave"};
inline const Preference<int> OnlineTotleTe{"OnlineTotleTeSave"};
inline const Preference<float> OnlineTotleThinkTime{"OnlineTotleThinkTimeSave"};  // seconds
inline const Preference<int> OnlineTotleOute{"OnlineTotleOuteSave"};
inline const Preference<int> OnlineTotleEnemyOute{"OnlineTotleEnemyOuteSave"};
inline const Preference<int> OnlineTotleKomaUseCount{"OnlineTotleKomaUseCountSave"};
INDEXED_PREFERENCE(OnlineKomaUseCountLoad, OnlineKomaUseCountRecord, "OnlineKomaUseCountSave", int,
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
INDEXED_PREFERENCE(OnlineHishaSuziLoad, OnlineHishaSuziRecord, "OnlineHishaSuziSave", int, int)  // by type

// ---- Recent results

// The entries that reading gives, and the highest result that an entry holds (its own disconnection).
inline constexpr int OnlineBattleLogLength = 10;
inline constexpr int OnlineResultDisconnected = 3;
// Writing adds one entry: the opponent's rank, "_" and the result. Reading gives the last ten, oldest first
// and each followed by ","; those not yet played are empty, and so is one that does not read, which reading
// logs once and clears.
extern const ComputedPreference<QString> OnlineBattleLog;
inline const Preference<int> OnlineBattleLogIndex{"OnlineBattleLogIndexSave"};  // the newest slot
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
inline const Preference<int> OnlineDisconnectCountAll{"OnlineDisconnectCountAllSave"};
inline const Preference<int> OnlineDisconnectLock{"OnlineDisconnectLockSave"};
inline const Preference<QString> OnlineDisconnectUnLockDate{"OnlineDisconnectUnLockDateSave"};

// ---- Profile and openings

inline const Preference<QString> OnlineInformation{"OnlineInformationSave"};
inline const Preference<int> OnlineWaintingLevel{"OnlineWaintingLevelSave", 8};  // of the practice game
inline const Preference<int> SenkeiIDBest{"SenkeiIDBestSave"};
// Follows SenkeiIDBest; writing does nothing.
extern const ComputedPreference<int> OnlineTactics;
// The most used opening by the counts, the earlier row of equals; 0 while none was used.
int SenkeiBest();
INDEXED_PREFERENCE(SenkeiCountLoad, SenkeiCountSaveRecord, "SenkeiCountSave", int, int)           // by id
INDEXED_PREFERENCE(SenkeiWinCountLoad, SenkeiWinCountSaveRecord, "SenkeiWinCountSave", int, int)  // by id

// ---- Avatar

inline const Preference<int> OnlineIconSexType{"OnlineIconSexTypeSave", 1};  // 1 male, else female
inline const Preference<QString> OnlineIconMale{"OnlineIconMaleSave"};
inline const Preference<QString> OnlineIconFemale{"OnlineIconFemaleSave"};
// The one of the two that the sex type chooses.
extern const ComputedPreference<QString> OnlineIcon;
INDEXED_PREFERENCE(OnlineIconBuyLoad, OnlineIconBuyRecord, "OnlineIconBuySave", int, int,
                   int)  // by category and part number

// ---- Tags and rankings

inline const Preference<int> TagSaveCount{"TagSaveCountSave"};
inline const Preference<QString> OnlineTagNewLog{"OnlineTagNewLogSave"};    // ids seen
inline const Preference<QString> OnlineTagLikeLog{"OnlineTagLikeLogSave"};  // ids liked
inline const Preference<QString> OnlineTagNGLog{"OnlineTagNGLogSave"};      // ids hidden
inline const Preference<int> OnlineRankingMonthlyScore{"OnlineRankingMonthlyScoreSave"};
inline const Preference<int> OnlineRankingDailyScore{"OnlineRankingDailyScoreSave"};
inline const Preference<QString> OnlineRankingMonthlyDateTime{"OnlineRankingMonthlyDateTimeSave"};
inline const Preference<QString> OnlineRankingDailyDateTime{"OnlineRankingDailyDateTimeSave"};

// ---- Events

INDEXED_PREFERENCE(UserEventRewardLoad, UserEventRewardRecord, "UserEventRewardSave_", int, int,
                   int)  // by event id and event sub id
INDEXED_PREFERENCE(NewEventGetLoad, NewEventGetRecord, "NewEventGetSave_", QString, int)     // by event id
INDEXED_PREFERENCE(NewEventSlotLoad, NewEventSlotRecord, "NewEventSlotSave_", QString, int)  // by event id
INDEXED_PREFERENCE(UserEventDescriptionShowLoad, UserEventDescriptionShowRecord,
                   "UserEventDescriptionShowSave_", int, int)  // by event id

}  // namespace SaveData
