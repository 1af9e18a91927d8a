#pragma once

#include "persistence/storage/computed_preference.h"
#include "persistence/storage/stored_ranges.h"
#include "platform/preferences.h"
#include "platform/run_long.h"

// The switches, limits and texts that the server pushes (GeneralController). The stored ones stay in force
// from run to run until an answer replaces them. Switches are 1 or 0.
namespace ServerSave {

using SaveData::kAnyNumber;
using SaveData::kCount;
using SaveData::kSwitch;

// ---- Videos

inline const BoundedPreference ServerVideoMattaOneGame{"ServerVideoMattaOneGameSave", 2,
                                                       kCount};  // undos by video in a game
inline const BoundedPreference ServerVideoMattaOneDay{"ServerVideoMattaOneDaySave", 10,
                                                      kCount};  // left today
inline const BoundedPreference ServerVideoMattaDayLimit{"ServerVideoMattaDayLimitSave", 10, kCount};
inline const BoundedPreference ServerDivineCoolTime{"ServerDivineCoolTimeSave", 28800, kCount};  // seconds

// ---- Review prompts

inline const BoundedPreference TitleRateDialogShowCount{"TitleRateDialogShowCountSave", 3, kCount};
// 0 switches these prompts off, any other number on.
inline const BoundedPreference TitleRateDialogActive{"TitleRateDialogActiveSave", 1, kAnyNumber};
inline const BoundedPreference NewAppRateActive{"NewAppRateActiveSave", 1, kAnyNumber};
inline const BoundedPreference NewAppRateFlg{"NewAppRateFlgSave", 0, kSwitch};
inline const BoundedPreference NewAppRateCount{"NewAppRateCountSave", 0, kCount};
inline const Preference<QString> NewAppRateIntervalList{"NewAppRateIntervalListSave", "2_4_6"};

// For the run only. The plain names are for the prompt after a game, 2 for the one by wins and 4 for the
// title's; an empty text leaves the prompt its own. The server never sends English ones.
inline int RateDialogShowCount = 3;
inline QString RateDialogTitleJP, RateDialogMessageJP, RateDialogRateButtonJP;
inline QString RateDialogTitleJP2, RateDialogMessageJP2, RateDialogRateButtonJP2;
inline QString RateDialogTitleJP4, RateDialogMessageJP4, RateDialogRateButtonJP4;
inline QString RateDialogTitleUS, RateDialogMessageUS, RateDialogRateButtonUS;
inline QString RateDialogTitleUS2, RateDialogMessageUS2, RateDialogRateButtonUS2;
inline QString RateDialogTitleUS4, RateDialogMessageUS4, RateDialogRateButtonUS4;
inline const RunLong freshRateDialog{
    RateDialogShowCount,    RateDialogTitleJP,       RateDialogMessageJP,     RateDialogRateButtonJP,
    RateDialogTitleJP2,     RateDialogMessageJP2,    RateDialogRateButtonJP2, RateDialogTitleJP4,
    RateDialogMessageJP4,   RateDialogRateButtonJP4, RateDialogTitleUS,       RateDialogMessageUS,
    RateDialogRateButtonUS, RateDialogTitleUS2,      RateDialogMessageUS2,    RateDialogRateButtonUS2,
    RateDialogTitleUS4,     RateDialogMessageUS4,    RateDialogRateButtonUS4};

// ---- The title and its exit dialog's link button

// 1 opens the lobby; any other number starts matching at once.
inline const BoundedPreference TitleGameButtonType{"TitleGameButtonTypeSave", 1, kAnyNumber};
// Any number but 0 sends the ranking score of a win.
inline const BoundedPreference RankingSendSetting{"RankingSendSettingSave", 0, kAnyNumber};
// Only 1 turns these on.
inline const BoundedPreference RankingUseSetting{"RankingUseSettingSave", 0, kAnyNumber};
inline const BoundedPreference UserEventHistoryLog{"UserEventHistoryLogSave", 1, kAnyNumber};
inline const BoundedPreference SocialManagerActive{"SocialManagerActiveSave", 0, kAnyNumber};
inline const BoundedPreference ServerUrlButtonUse2{"ServerUrlButtonUse2Save", 0, kAnyNumber};
inline const Preference<QString> ServerButtonTitleString2{"ServerButtonTitleString2Save"};
inline const Preference<QString> ServerButtonTitleStringEN2{"ServerButtonTitleStringEN2Save"};
inline const Preference<QString> ServerButtonUrlString2{"ServerButtonUrlString2Save"};

// ---- Games

// Only 1 turns these on.
inline const BoundedPreference DoubleHandtFix{"DoubleHandtFixSave", 1, kAnyNumber};
inline const BoundedPreference OnlineMatchingForceEscapeUse{"OnlineMatchingForceEscapeUseSave", 1,
                                                            kAnyNumber};
inline const BoundedPreference OnlineMatchingForceEscapeTime{"OnlineMatchingForceEscapeTimeSave", 60,
                                                             kCount};  // seconds
inline const BoundedPreference OnlineStatusButton{"OnlineStatusButtonSave", 1,
                                                  kAnyNumber};  // 0 hides the panel
// The move from which a densho item may be used; a number past any game's end keeps it out of the game.
inline const BoundedPreference DenshoEnableTurn{"DenshoEnableTurnSave", 9, kCount};
inline const BoundedPreference DenshoSituationUse{"DenshoSituationUseSave", 0, kAnyNumber};  // only 1 allows
// Only 1 reports the computer's waits after each game.
inline const BoundedPreference KestrelWaitFrameCount{"KestrelWaitFrameCountSave", 0, kAnyNumber};

// Lives in memory and meets the store only through these two.
inline int OnlineForceReconnectUse = 1;
void LoadOnlineForceReconnectUseSave();
void RecordOnlineForceReconnectUseSave();  // flushes
inline const RunLong freshReconnect{OnlineForceReconnectUse};

// ---- Tags

inline const BoundedPreference OnlineTagUse{"OnlineTagUseSave", 1, kAnyNumber};  // only 1 turns them on
inline const Preference<QString> OnlineTagEnableVersion{"OnlineTagEnableVersionSave", "5.1.17"};
inline const BoundedPreference OnlineTagLikeGetNum{"OnlineTagLikeGetNumSave", 1, kCount};  // coins for a like
// Whether they are switched on, and this version of the game is new enough for them.
bool IsOnlineTagUse();

// ---- Stored, but read by no screen: kept as the server sent them, since nothing gives them a meaning

inline const BoundedPreference DoublePointSend{"DoublePointSendSave", 0, kAnyNumber};
inline const BoundedPreference DoublePointLimit{"DoublePointLimitSave", 0, kAnyNumber};
inline const Preference<QString> DoublePointTime{"DoublePointTimeSave", "0.1"};
inline const BoundedPreference MatchingTimeOutTime{"MatchingTimeOutTimeSave", 20, kAnyNumber};
inline const BoundedPreference MatchingNewSystem{"MatchingNewSystemSave", 0, kAnyNumber};
inline const BoundedPreference OnlineMatchingRevUse{"OnlineMatchingRevUseSave", 1, kAnyNumber};
inline const BoundedPreference OnlineMatchingRateSelectUse{"OnlineMatchingRateSelectUseSave", 1, kAnyNumber};
inline const BoundedPreference OnlineMatchingRateSelectDiff{"OnlineMatchingRateSelectDiffSave", 600,
                                                            kAnyNumber};
inline const BoundedPreference OnlineMatchingRateSelectLastUser{"OnlineMatchingRateSelectLastUserSave", 1,
                                                                kAnyNumber};
inline const BoundedPreference MopubInterstitialPercent{"MopubInterstitialPercentSave", 30, kAnyNumber};
float GetDoublePointTime();

// Writing takes a percentage and stores 1 with that chance, else 0.
extern const ComputedPreference<int> MopubBannerUse;
extern const ComputedPreference<int> MopubInterstitialUse;
inline bool IsMopubBanner() { return MopubBannerUse.Get() == 1; }
inline bool IsMopubInterstitial() { return MopubInterstitialUse.Get() == 1; }

}  // namespace ServerSave
