#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/online_records.h"

// The player's online profile, and the state of online play.
namespace Online {

// The player as the save data has them; `tactics` is counted afresh.
OnlineDto UserInit();

// Both upload the profile from the save data.
void UpdateAll(OnReply<OnlineJson> success = {}, OnFailure failure = {});
void CheckServerInformation(OnReply<Shogi::OnlineInfoJson> success = {}, OnFailure failure = {});

void GetOnline(const QString& generate_id, OnReply<OnlineJson> success = {}, OnFailure failure = {});
void GetOnlineStatus(OnReply<Shogi::OnlineStatusJson> success = {}, OnFailure failure = {});

}  // namespace Online
