#pragma once

#include <QString>

// The end of the error text of a call that the server refuses for a while, since too many calls like it wait
// or since its address has stored too much of late: the same call may pass later, and the player is told so
// rather than that what they typed is wrong.
inline constexpr char kTryAgainLater[] = "try again later";

inline bool IsRefusedForAWhile(const QString& error) { return error.endsWith(QLatin1String(kTryAgainLater)); }
