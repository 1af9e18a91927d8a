#pragma once

#include <QList>
#include <QString>

#include "platform/run_long.h"

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

// The wording of online play's diagnostic lines, and a diagnostic log of its own that is read back whole.
// Main thread only.
namespace OnlineLog {

enum ErrorType { Failed, AlreadyEnded, Idle };

QString NetworkReachabilityJp(NetworkReachability network);
// Only logs; `spot` tells the callers apart.
void ErrorReturn(int spot, ErrorType type);

// The text collected since the last Reset.
inline QString StringBuilder;
inline int HoraCount = 0;
inline QList<float> responceTimeSpans;
inline const RunLong fresh{StringBuilder, HoraCount, responceTimeSpans};

void Reset();
// Appends the line with the time, then writes all that is collected to the log.
void Add(const QString& text);
QString GetLogText();
void AddHoraCount();

}  // namespace OnlineLog
