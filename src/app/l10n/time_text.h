#pragma once

#include <QString>

// Durations as the screens show them: whole seconds, two digits a field. A negative time reads as zero.
namespace TimeText {

// mm:ss; whole hours are dropped.
QString Minutes(double seconds);
// hh:mm:ss.
QString Hours(double seconds);
// mm:ss, and hh:mm:ss from one hour on. A `result` is never less than a second.
QString GetTimeString(double time, bool result);
// What is left of a wait: mm:ss, hh:mm:ss from one hour on, and the days before them from one day on.
QString Countdown(double seconds);

}  // namespace TimeText
