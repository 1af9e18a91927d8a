#pragma once

#include <array>
#include <span>

#include "persistence/storage/computed_preference.h"
#include "persistence/storage/online_save_data.h"
#include "platform/preferences.h"

// The player's settings, progress and belongings. The keys are a stored format, misspellings included. Reads
// and writes go straight to the preference store; only those that say so flush it. Switches are 1 or 0.
namespace SaveData {

// The version of the backup's format, and of the online protocol that this client speaks.
inline constexpr int SaveDataVer = 1;
inline constexpr int OnlineLocalVersion = 16;

// Set for a run by the server alone, when it marks the user as a developer.
inline bool DebugMode = false;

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

inline const Preference<int> Sakin{"SakinSave"};  // coins
inline const Preference<int> Diamond{"DiamondSave"};
inline const Preference<int> HitHaveKey{"HitHaveSave"};  // undo tickets
inline const Preference<int> Densho{"DenshoSave", 1};

// The reports of diamond spends that the server has not taken yet, as a JSON array.
inline const Preference<QString> DiamondUseUnsent{"DiamondUseUnsentSave"};

// The presents whose claim was sent while their credit is not stored yet, as pieces id_kind_count joined by
// ",".
inline const Preference<QString> PresentClaimNote{"PresentClaimNoteSave"};

// Adds to a balance or a counter. An amount from outside can neither lower it nor make it overflow.
void Credit(const Preference<int>& balance, int amount);

// ---- Settings

inline int SetUpSelection = 1;  // pushed by the server, for the run
inline const Preference<int> battleTypeOriginal{"battleType"};
inline const Preference<int> senteTypeOriginal{"senteType"};
// A computer level, or -1 for a second person.
inline const BoundedPreference cpuLevelOriginal{{"cpuLevel"}, -1, 15};
inline const Preference<int> SetUpGameMode{"SetUpGameModeSave"};
inline const Preference<int> TeaiSetting{"TeaiSettingSave"};
inline const Preference<int> firstPlayerGS{"firstPlayer"};
inline const Preference<int> laterPlayerGS{"laterPlayer", 1};
inline const Preference<int> hintAILevelGS{"hintAILevel", 1};
inline const Preference<int> kentouAILevelGS{"kentouAILevel", 1};
inline const Preference<int> kaisetsuAILevelGS{"kaisetsuAILevel", 1};
inline const Preference<int> movesMarkGS{"movesMark", 1};
inline const Preference<int> notSleepGS{"notSleep", 1};
inline const Preference<int> outeLinePrintGS{"outeLinePrint", 1};
inline const Preference<int> goAbleMarkGS{"goAbleMark"};
inline const Preference<int> soundBGMGS{"soundBGM", 1};
inline const Preference<int> soundKomaGS{"soundKoma", 1};
inline const Preference<int> moveSpeedGS{"moveSpeed"};
inline const Preference<int> situationGageGS{"situationGage", 1};
inline const Preference<int> BegConf1Target{"BegConf1Save", 2};     // 2 until chosen
inline const Preference<int> BegConf2MoveArrow{"BegConf2Save", 2};  // 2 until chosen
inline const Preference<int> BGConf{"BGConfSave", -2};              // -2 until the first-run pages are done
inline const Preference<int> LanguageKey{"LanguageKeySave", -1};    // -1 follows the device
inline const Preference<int> KomaLanguageKey{"KomaLanguageKeySave"};

// ---- Suspended games

inline const Preference<QString> GamePause{"GamePauseSave"};
inline const Preference<QString> GamePauseOnline{"GamePauseOnlineSave"};
// The rated online game that has begun and is not booked yet, whatever ends the process.
inline const Preference<QString> OnlineGameInPlay{"OnlineGameInPlaySave"};

// The online room in play. It lives in memory and meets the store only through these two.
inline QString RoomIdSave = "";
void LoadRoomdIdSave();    // null when none is stored
void RecordRoomdIdSave();  // flushes

// ---- Mate problems and lessons

enum Difficulty : int { Easy, Normal, Hard, Master };
// Chooses the keys of StageClear, BestScore and AnswerStage. It is not stored.
inline Difficulty NowDifficulty = Easy;
inline constexpr std::array DifficultGetStarArray{1, 1, 1, 1};
QString KeyString();
QString DifficultString();

// The highest cleared stage. Only a higher one is written, and that flushes.
extern const ComputedPreference<int> StageClear;
// Each difficulty's highest cleared stage, at most its number of stages (`stagesOf`; none for a difficulty
// past its end), times the stars of a stage.
int StarSum(std::span<const int> stagesOf);

int BestScoreLoad(int stage);
void BestScoreRecord(int stage, int seconds);
int AnswerStageLoad(int stage);
void AnswerStageRecord(int stage, int shown);
INDEXED_PREFERENCE(JosekiLearnShownLoad, JosekiLearnShownRecord, "JosekiLearnShownSave", int,
                   int)  // by lesson
// `day` is year_month_day without leading zeros; an empty result is a day not done.
inline QString DailyTsumeLoad(const QString& day) { return Preferences::GetString("DailyTsumeSave" + day); }
inline void DailyTsumeRecord(const QString& day, const QString& value) {
    Preferences::SetString("DailyTsumeSave" + day, value);
}

inline const Preference<int> RandomBestScore{"RandomBestScoreSave"};
inline const Preference<int> RankingCheck{"RankingCheckSave"};
inline const Preference<int> StageSelectTutorial{"StageSelectTutorialF"};
inline const Preference<int> DailyTsumeSetting{"DailyTsumeSettingSave", -1};  // -1 until chosen

// ---- Game records

inline constexpr int UserKifuMaxFix = 10;     // the slots that every player has
inline constexpr int KifuExtentionPlus = 10;  // added by a purchase
inline constexpr int KifuExtentionMax = 90;
inline const Preference<int> KifuExtention{"KifuExtentionSave"};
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
inline const Preference<QString> LoginBonusGetDate{"LoginBonusGetDateSave"};
inline const Preference<int> ContinuousLogin{"ContinuousLoginSave"};
inline const Preference<int> ContinuousLoginSub{"ContinuousLoginSubSave"};  // the day of the seven-day cycle
inline const Preference<int> TotalLogin{"TotalLoginSave"};
inline const Preference<int> FirstLoginAction{"FirstLoginActionSave"};
inline const Preference<QString> DivineTime{"DivineTimeSave"};  // of the last fortune
inline const Preference<int> DivineWatchLimit{"DivineWatchLimitSave"};
inline const Preference<int> NoticeDivine{"NoticeDivineSave", 1};
inline const Preference<int> NoticeReturn{"NoticeReturnSave", 1};
inline const Preference<int> NoticeOnlineRestore{"NoticeOnlineRestoreSave", 1};

// ---- Prompts

inline const Preference<int> AppRateFlg{"AppRateFlgSave"};
inline const Preference<int> AppRateCount{"AppRateCountSave"};
inline const Preference<int> FirstAppRateFlg{"FirstAppRateFlgSave"};
inline const Preference<int> SecondAppRateFlg{"SecondAppRateFlgSave"};
inline const Preference<int> SecondAppRateCount{"SecondAppRateCountSave"};
inline const Preference<int> TitleAppRateCount{"TitleAppRateCountSave"};
inline const Preference<int> NewAppRateJudge{"NewAppRateJudgeSave"};
inline const Preference<int> ResultInterstitialPlayCount{"ResultInterstitialPlayCountSave"};
inline const Preference<int> OnlineInductionUsedFlg{"OnlineInductionUsedFlgSave"};

// ---- Pushed by the server

inline const Preference<int> PriceHint{"PriceHintSave", 5};
inline const Preference<int> HintOnePlay{"HintOnePlaySave", -1};  // hints allowed in a game
inline const Preference<int> SaleHint{"SaleHintSave"};
inline const Preference<int> OnlineServerVersion{"OnlineServerVersionSave", 1};
inline const Preference<int> OnlineMaintenance{"OnlineMaintenanceSave"};
inline const Preference<int> OnlineBannarActive{"OnlineBannarActiveSave", 1};

// ---- Unused, but their keys are taken

inline const Preference<int> DivineCount{"DivineCountSave"};
INDEXED_PREFERENCE(StarLoad, StarRecord, "StarSave", int, int)                                   // by index
INDEXED_PREFERENCE(TaikyokuLogLoad, TaikyokuLogRecord, "TaikyokuLogSave", QString, int)          // by index
INDEXED_PREFERENCE(OldUserKifuSaveLoad, OldUserKifuSaveRecord, "OldUserKifuSave", QString, int)  // by index

}  // namespace SaveData
