/*
 * Names the controllers of the web API as constants that are called with an action to get a full
 * address, and declares the lookups for the realtime hub. The constants hold just a path segment;
 * the host is read from the settings when the address is built.
 */
#pragma once

#include <QString>

// The addresses of the game server, from the settings "Url": BM::Url::Tips("GetTips").
namespace BM::Url {

// The segment carries a slash at both ends, so an action is given without one: Senkei("Send") ends
// in "/Shogi/Senkei/Send".
struct Controller {
    const char* segment;
    QString operator()(const QString& action) const;
};

inline constexpr Controller Ad{"/Ad/"};
inline constexpr Controller General{"/General/"};
inline constexpr Controller Incentive{"/Incentive/"};
inline constexpr Controller User{"/User/"};
inline constexpr Controller Present{"/Present/"};
inline constexpr Controller Takeover{"/Takeover/"};
inline constexpr Controller Ibifuri{"/Ibifuri/"};
inline constexpr Controller SenkeiRate{"/SenkeiRate/"};
inline constexpr Controller Senkei{"/Senkei/"};
inline constexpr Controller OnlineRecord{"/OnlineRecord/"};
inline constexpr Controller Online{"/Online/"};
inline constexpr Controller StageWinRate{"/StageWinRate/"};
inline constexpr Controller FeedBack{"/FeedBack/"};
inline constexpr Controller GameHistory{"/GameHistory/"};
inline constexpr Controller Tips{"/Tips/"};
inline constexpr Controller UserEventMaster{"/UserEventMaster/"};
inline constexpr Controller OnlineTag{"/OnlineTag/"};
// Differs from Takeover above in path as well as in spelling.
inline constexpr Controller TakeOverUser{"/TakeOverUser/"};
inline constexpr Controller Ranking{"/Ranking/"};
// The path has a 2 that the constant's name lacks.
inline constexpr Controller Social{"/Social2/"};
inline constexpr Controller ErrorCode{"/ErrorCode/"};
inline constexpr Controller InstallReferrer{"/InstallReferrer/"};
inline constexpr Controller PurchaseBM4{"/PurchaseBM4/"};
inline constexpr Controller DatabaseTime{"/Time/"};

// The host name of a numbered hub server, and the port of them all.
QString RealtimeHub(int server);
int RealtimeHubPort();

}  // namespace BM::Url
