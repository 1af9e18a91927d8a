#pragma once

#include <QString>

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

// The wording of online play's diagnostic lines.
namespace OnlineLog {

enum ErrorType { Failed, AlreadyEnded, Idle };

QString NetworkReachabilityJp(NetworkReachability network);
// Only logs; `spot` tells the callers apart.
void ErrorReturn(int spot, ErrorType type);

}  // namespace OnlineLog
