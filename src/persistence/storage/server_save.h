#pragma once

#include "persistence/storage/computed_preference.h"
#include "platform/preferences.h"

// The switches, limits and texts that the server pushes (GeneralController). The stored ones stay in force
// from run to run until an answer replaces them. Switches are 1 or 0.
namespace ServerSave {

// ---- Videos

inline const Preference<int> ServerVideoMattaOneGame{"ServerVideoMattaOneGameSave",
                                                     2};  // undos by video in a game
inline const Preference<int> ServerVideoMattaOneDay{"ServerVideoMattaOneDaySave", 10};  // left today
inline const Preference<int> ServerVideoMattaDayLimit{"ServerVideoMattaDayLimitSave", 10};
inline const Preference<int> ServerDivineCoolTime{"ServerDivineCoolTimeSave", 28800};  // seconds

// ---- Review prompts

inline const Preference<int> TitleRateDialogShowCount{"TitleRateDialogShowCountSave", 3};
inline const Preference<int> TitleRateDialogActive{"TitleRateDialogActiveSave", 1};
inline const Preference<int> NewAppRateActive{"NewAppRateActiveSave", 1};
inline const Preference<int> NewAppRateFlg{"NewAppRateFlgSave"};
inline const Preference<int> NewAppRateCount{"NewAppRateCountSave"};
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

// ---- The title and its exit dialog's link button

inline const Preference<int> TitleGameButtonType{"TitleGameButtonTypeSave", 1};  // 1 opens the lobby
inline const Preference<int> RankingUseSetting{"RankingUseSettingSave"};
inline const Preference<int> RankingSendSetting{"RankingSendSettingSave"};
inline const Preference<int> UserEventHistoryLog{"UserEventHistoryLogSave", 1};
inline const Preference<int> SocialManagerActive{"SocialManagerActiveSave"};
inline const Preference<int> ServerUrlButtonUse2{"ServerUrlButtonUse2Save"};
inline const Preference<QString> ServerButtonTitleString2{"ServerButtonTitleString2Save"};
inline const Preference<QString> ServerButtonTitleStringEN2{"ServerButtonTitleStringEN2Save"};
inline const Preference<QString> ServerButtonUrlString2{"ServerButtonUrlString2Save"};

// ---- Games

inline const Preference<int> DoubleHandtFix{"DoubleHandtFixSave", 1};
inline const Preference<int> OnlineMatchingForceEscapeUse{"OnlineMatchingForceEscapeUseSave", 1};
inline const Preference<int> OnlineMatchingForceEscapeTime{"OnlineMatchingForceEscapeTimeSave",
                                                           60};  // seconds
inline const Preference<int> OnlineStatusButton{"OnlineStatusButtonSave", 1};
inline const Preference<int> DenshoEnableTurn{"DenshoEnableTurnSave", 9};
inline const Preference<int> DenshoSituationUse{"DenshoSituationUseSave"};
inline const Preference<int> KestrelWaitFrameCount{"KestrelWaitFrameCountSave"};

// Lives in memory and meets the store only through these two.
inline int OnlineForceReconnectUse = 1;
void LoadOnlineForceReconnectUseSave();
void RecordOnlineForceReconnectUseSave();  // flushes

// ---- Tags

inline const Preference<int> OnlineTagUse{"OnlineTagUseSave", 1};
inline const Preference<QString> OnlineTagEnableVersion{"OnlineTagEnableVersionSave", "5.1.17"};
inline const Preference<int> OnlineTagLikeGetNum{"OnlineTagLikeGetNumSave", 1};  // coins for a like
// Whether they are switched on, and this version of the game is new enough for them.
bool IsOnlineTagUse();

// ---- Stored, but read by no screen

inline const Preference<int> DoublePointSend{"DoublePointSendSave"};
inline const Preference<int> DoublePointLimit{"DoublePointLimitSave"};
inline const Preference<QString> DoublePointTime{"DoublePointTimeSave", "0.1"};
inline const Preference<int> MatchingTimeOutTime{"MatchingTimeOutTimeSave", 20};
inline const Preference<int> MatchingNewSystem{"MatchingNewSystemSave"};
inline const Preference<int> OnlineMatchingRevUse{"OnlineMatchingRevUseSave", 1};
inline const Preference<int> OnlineMatchingRateSelectUse{"OnlineMatchingRateSelectUseSave", 1};
inline const Preference<int> OnlineMatchingRateSelectDiff{"OnlineMatchingRateSelectDiffSave", 600};
inline const Preference<int> OnlineMatchingRateSelectLastUser{"OnlineMatchingRateSelectLastUserSave", 1};
inline const Preference<int> MopubInterstitialPercent{"MopubInterstitialPercentSave", 30};
float GetDoublePointTime();

// Writing takes a percentage and stores 1 with that chance, else 0.
extern const ComputedPreference<int> MopubBannerUse;
extern const ComputedPreference<int> MopubInterstitialUse;
inline bool IsMopubBanner() { return MopubBannerUse.Get() == 1; }
inline bool IsMopubInterstitial() { return MopubInterstitialUse.Get() == 1; }

}  // namespace ServerSave
