#pragma once

#include <array>
#include <span>

#include "persistence/storage/computed_preference.h"
#include "persistence/storage/online_save_data.h"
#include "persistence/storage/stored_ranges.h"
#include "platform/preferences.h"
#include "platform/run_long.h"

// The player's settings, progress and belongings. The keys are a stored format, misspellings included. Reads
// and writes go straight to the preference store; only those that say so flush it. Switches are 1 or 0.
namespace SaveData {

// The version of the backup's format, and of the online protocol that this client speaks.
inline constexpr int SaveDataVer = 1;
inline constexpr int OnlineLocalVersion = 16;

// Set for a run by the server alone, when it marks the user as a developer.
inline bool DebugMode = false;
inline const RunLong freshDebugMode{DebugMode};

// The ranges of the stored numbers that choose a player.
inline constexpr Range<int> kPlayer{-1, 15};    // a person, or a computer level
inline constexpr Range<int> kLevelName{0, 16};  // a position in the list of the kinds of player

// ---- Identity

// The id that the server issued; null while there is none. Writing flushes, and an empty text deletes it.
extern const ComputedPreference<QString> GenerateId;
extern const ComputedPreference<QString> UserName;
inline QString UserNameSub = "";                                      // UserName as last read or written
inline const Preference<QString> OldGenerateId{"OldGenerateIdSave"};  // the first id of this installation
inline const Preference<QString> OldSaveDataGenerateId{
    "OldSaveDataGenerateIdKeySave"};  // the id before a restore
inline const Preference<QString> GenerateIdHistory{"GenerateIdHistorySave"};

// ---- Currencies and items

// More than anybody holds, and as much as a counter shows.
inline constexpr Range<int> kBalance{0, 9'999'999};

inline const BoundedPreference Sakin{"SakinSave", 0, kBalance};  // coins
inline const BoundedPreference Diamond{"DiamondSave", 0, kBalance};
inline const BoundedPreference HitHaveKey{"HitHaveSave", 0, kBalance};  // undo tickets
inline const BoundedPreference Densho{"DenshoSave", 1, kBalance};

// The reports of diamond spends that the server has not taken yet, as a JSON array.
inline const Preference<QString> DiamondUseUnsent{"DiamondUseUnsentSave"};
// The same of the daily run's completion.
inline const Preference<QString> DailyTsumeUnsent{"DailyTsumeUnsentSave"};

// The presents whose claim was sent while their credit is not stored yet, as pieces id_kind_count joined by
// ",".
inline const Preference<QString> PresentClaimNote{"PresentClaimNoteSave"};
// The coins of tag likes whose collection was sent while their credit is not stored yet, as coins_likes:
// likes is how many the player's tags had received when they were counted.
inline const Preference<QString> TagLikeClaimNote{"TagLikeClaimNoteSave"};

// Adds to a balance or a counter. An amount from outside can neither lower it nor make it overflow.
void Credit(const BoundedPreference& balance, int amount);
// Takes a price from a balance, and whether it could. A price below 0 takes nothing, so that a spend never
// raises a balance.
bool Spend(const BoundedPreference& balance, int price);

// ---- Settings

inline int SetUpSelection = 1;  // pushed by the server, for the run
inline const RunLong freshSelection{SetUpSelection};
inline const BoundedPreference battleTypeOriginal{"battleType", 0, kSwitch};  // 1 against a person
inline const BoundedPreference senteTypeOriginal{"senteType", 0, kSwitch};
// A computer level, or -1 for a second person.
inline const BoundedPreference cpuLevelOriginal{"cpuLevel", 0, {-1, 15}};
inline const BoundedPreference SetUpGameMode{"SetUpGameModeSave", 0, kSwitch};
inline const BoundedPreference TeaiSetting{"TeaiSettingSave", 0, kCount};
inline const BoundedPreference firstPlayerGS{"firstPlayer", 0, kPlayer};
inline const BoundedPreference laterPlayerGS{"laterPlayer", 1, kPlayer};
inline const BoundedPreference hintAILevelGS{"hintAILevel", 1, kLevelName};
inline const BoundedPreference kentouAILevelGS{"kentouAILevel", 1, kLevelName};
inline const BoundedPreference kaisetsuAILevelGS{"kaisetsuAILevel", 1, kLevelName};
// Only 1 turns these switches on, wherever they are read.
inline const BoundedPreference movesMarkGS{"movesMark", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference notSleepGS{"notSleep", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference outeLinePrintGS{"outeLinePrint", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference goAbleMarkGS{"goAbleMark", 0, {0, 2}};  // of three styles
inline const BoundedPreference soundBGMGS{"soundBGM", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference soundKomaGS{"soundKoma", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference moveSpeedGS{"moveSpeed", 0, kSwitch};  // fast or slow
inline const BoundedPreference situationGageGS{"situationGage", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference BegConf1Target{"BegConf1Save", 2, {0, 2}};     // 2 until chosen
inline const BoundedPreference BegConf2MoveArrow{"BegConf2Save", 2, {0, 2}};  // 2 until chosen
// A background; -2 until the first-run pages are done, -1 when they were skipped. Any number is kept as it
// is: one that names no background shows the first, which BackGroundManager::SavedIndex logs.
inline const BoundedPreference BGConf{"BGConfSave", -2, kAnyNumber};
// -1 follows the device, and 0 to 2 name a language; any other number is Japanese, as Language reads it, so
// it is kept as it is stored or restored.
inline const BoundedPreference LanguageKey{"LanguageKeySave", -1, kAnyNumber};
// 0 kanji, 1 English and 2 Chinese labels, both of which draw letters; a number that names none is kanji.
inline const BoundedPreference KomaLanguageKey{"KomaLanguageKeySave", 0, {0, 2}, OutOfRange::Default};

// ---- Suspended games

inline const Preference<QString> GamePause{"GamePauseSave"};
inline const Preference<QString> GamePauseOnline{"GamePauseOnlineSave"};
// The rated online game that has begun and is not booked yet, whatever ends the process.
inline const Preference<QString> OnlineGameInPlay{"OnlineGameInPlaySave"};

// The online room in play. It lives in memory and meets the store only through these two.
inline QString RoomIdSave = "";
void LoadRoomdIdSave();    // null when none is stored
void RecordRoomdIdSave();  // flushes
inline const RunLong freshRoom{RoomIdSave};

// ---- Mate problems and lessons

enum Difficulty : int { Easy, Normal, Hard, Master };
// Chooses the keys of StageClear, BestScore and AnswerStage. It is not stored.
inline Difficulty NowDifficulty = Easy;
inline const RunLong freshDifficulty{NowDifficulty};
inline constexpr std::array DifficultGetStarArray{1, 1, 1, 1};
QString KeyString();
QString DifficultString();

// Each difficulty's number of stages; Master has none.
inline constexpr std::array StageCounts{2100, 1600, 1400};
inline constexpr int StageCountOf(Difficulty difficulty) {
    return difficulty < std::ssize(StageCounts) ? StageCounts[difficulty] : 0;
}
// Each difficulty's highest cleared stage, from none to its number of stages.
inline const BoundedPreference StageClearEasy{"StageClear", 0, {0, StageCountOf(Easy)}};
inline const BoundedPreference StageClearNormal{"StageClearNormal", 0, {0, StageCountOf(Normal)}};
inline const BoundedPreference StageClearHard{"StageClearHard", 0, {0, StageCountOf(Hard)}};
inline const BoundedPreference StageClearMaster{"StageClearMaster", 0, {0, StageCountOf(Master)}};
const BoundedPreference& StageClearOf(Difficulty difficulty);
// The highest cleared stage of NowDifficulty. Only a higher one is written, and that flushes.
extern const ComputedPreference<int> StageClear;
// Each difficulty's highest cleared stage times the stars of a stage.
int StarSum();

// Seconds; 0 is none, and so is a time that does not fit a stage button (99:59:59).
inline constexpr Range<int> kBestTime{0, 99 * 3600 + 59 * 60 + 59};

int BestScoreLoad(int stage);
void BestScoreRecord(int stage, int seconds);
int AnswerStageLoad(int stage);
void AnswerStageRecord(int stage, int shown);
RANGED_FAMILY(JosekiLearnShownLoad, JosekiLearnShownRecord, "JosekiLearnShownSave", 0, kSwitch, int,
              int)  // by lesson
// `day` is year_month_day without leading zeros; an empty result is a day not done.
inline QString DailyTsumeLoad(const QString& day) { return Preferences::GetString("DailyTsumeSave" + day); }
inline void DailyTsumeRecord(const QString& day, const QString& value) {
    Preferences::SetString("DailyTsumeSave" + day, value);
}

inline const BoundedPreference RandomBestScore{"RandomBestScoreSave", 0, kCount};
inline const BoundedPreference RankingCheck{"RankingCheckSave", 0, kSwitch};
inline const BoundedPreference StageSelectTutorial{"StageSelectTutorialF", 0, kSwitch};
// The daily run's three difficulties.
inline constexpr Range<int> kDailyDifficulty{0, 2};
// One of them, or -1 until chosen; any other number is as unchosen.
inline const BoundedPreference DailyTsumeSetting{
    "DailyTsumeSettingSave", -1, {-1, kDailyDifficulty.high}, OutOfRange::Default};

// ---- Game records

inline constexpr int UserKifuMaxFix = 10;     // the slots that every player has
inline constexpr int KifuExtentionPlus = 10;  // added by a purchase
inline constexpr int KifuExtentionMax = 90;
inline const BoundedPreference KifuExtention{"KifuExtentionSave", 0, {0, KifuExtentionMax}};
int UserKifuMax();
int UserKifuCount();

// Slots count from 1; an empty text is a free one.
INDEXED_PREFERENCE(UserKifuLoad, UserKifuRecord, "UserKifuSave", QString, int)  // by slot
// The results against one level that a restore brought in.
INDEXED_PREFERENCE(TakeoverRecordGameLoad, TakeoverRecordGameRecord, "TakeoverRecordGameSave", QString,
                   int)  // by level
inline const Preference<QString> LogDataNewOriginal{"LogDataNew"};
inline const Preference<QString> LogDataOriginal{"LogData"};  // the log's older form

// ---- Daily features and notifications

inline constexpr int NoticeReturnTime = 432000;  // seconds away before the come-back notification
// A date that does not read is no earlier login. One ahead is kept: it is how a test profile is spared the
// bonus.
inline const Preference<QString> LoginBonusGetDate{"LoginBonusGetDateSave"};
inline const BoundedPreference ContinuousLogin{"ContinuousLoginSave", 0, kCount};
inline const BoundedPreference ContinuousLoginSub{
    "ContinuousLoginSubSave", 0, {0, 7}};  // the day of the seven-day cycle
inline const BoundedPreference TotalLogin{"TotalLoginSave", 0, kCount};
// Only 0 starts the login bonus afresh.
inline const BoundedPreference FirstLoginAction{"FirstLoginActionSave", 0, kAnyNumber};
inline const StoredTime DivineTime{"DivineTimeSave"};  // of the last fortune
inline const BoundedPreference DivineWatchLimit{"DivineWatchLimitSave", 0, kCount};
// Only 1 allows a notification, on the settings screen and in the scheduler alike.
inline const BoundedPreference NoticeDivine{"NoticeDivineSave", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference NoticeReturn{"NoticeReturnSave", 1, kSwitch, OutOfRange::Low};
inline const BoundedPreference NoticeOnlineRestore{"NoticeOnlineRestoreSave", 1, kSwitch, OutOfRange::Low};

// ---- Prompts

inline const BoundedPreference AppRateFlg{"AppRateFlgSave", 0, kCount};
inline const BoundedPreference AppRateCount{"AppRateCountSave", 0, kCount};
inline const BoundedPreference FirstAppRateFlg{"FirstAppRateFlgSave", 0, kCount};
inline const BoundedPreference SecondAppRateFlg{"SecondAppRateFlgSave", 0, kCount};
inline const BoundedPreference SecondAppRateCount{"SecondAppRateCountSave", 0, kCount};
inline const BoundedPreference TitleAppRateCount{"TitleAppRateCountSave", 0, kCount};
inline const BoundedPreference NewAppRateJudge{"NewAppRateJudgeSave", 0, kSwitch};
inline const BoundedPreference ResultInterstitialPlayCount{"ResultInterstitialPlayCountSave", 0, kCount};
inline const BoundedPreference OnlineInductionUsedFlg{"OnlineInductionUsedFlgSave", 0, kSwitch};

// ---- Pushed by the server

// A price below 0 is the default.
inline const BoundedPreference PriceHint{"PriceHintSave", 5, kCount, OutOfRange::Default};
inline const BoundedPreference HintOnePlay{
    "HintOnePlaySave", -1, {-1, kCount.high}};  // hints allowed in a game; -1 any
// Only 1 shows the sale, only 1 closes online play, and only 0 closes the banner.
inline const BoundedPreference SaleHint{"SaleHintSave", 0, kAnyNumber};
inline const BoundedPreference OnlineServerVersion{"OnlineServerVersionSave", 1, kCount};
inline const BoundedPreference OnlineMaintenance{"OnlineMaintenanceSave", 0, kAnyNumber};
inline const BoundedPreference OnlineBannarActive{"OnlineBannarActiveSave", 1, kAnyNumber};

// ---- Unused, but their keys are taken

inline const BoundedPreference DivineCount{"DivineCountSave", 0, kCount};
RANGED_FAMILY(StarLoad, StarRecord, "StarSave", 0, kCount, int, int)                             // by index
INDEXED_PREFERENCE(TaikyokuLogLoad, TaikyokuLogRecord, "TaikyokuLogSave", QString, int)          // by index
INDEXED_PREFERENCE(OldUserKifuSaveLoad, OldUserKifuSaveRecord, "OldUserKifuSave", QString, int)  // by index

}  // namespace SaveData
