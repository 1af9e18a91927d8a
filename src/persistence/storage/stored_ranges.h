#pragma once

#include <algorithm>
#include <limits>

#include "platform/preferences.h"

// The ranges that most stored numbers share.
namespace SaveData {

inline constexpr Range<int> kCount{0, std::numeric_limits<int>::max()};
inline constexpr Range<int> kSwitch{0, 1};
// Games counted, won or lost: more than anybody plays; only a damaged store goes beyond.
inline constexpr Range<int> kGames{0, 999'999};
// A count that a server sends for a row to show (wins in a ranking, likes of a tag): its box holds six
// digits, more than anybody reaches.
inline constexpr Range<int> kShownCount = kGames;
inline int Shown(int count) { return std::clamp(count, kShownCount.low, kShownCount.high); }
// The length of a game in whole seconds, as a device measures it before it saves or uploads it: a measured
// time outside is kept as none, and so reads a length outside that a record holds.
inline constexpr Range<int> kPlayTime{0, 99'999};
inline int PlayTimeOf(int seconds) {
    return seconds >= kPlayTime.low && seconds <= kPlayTime.high ? seconds : 0;
}
// The result of a game record for the user, as every row shows it: -1 and 2 a draw, 0 a win, and any other
// number a loss.
inline int ResultShown(int result) {
    constexpr int kDrawn = -1, kLost = 1, kDrawnToo = 2;
    return result >= kDrawn && result <= kDrawnToo ? result : kLost;
}
// For a number each of whose values has a meaning: "not 0 sends", "other than 1 starts at once", "only 1
// turns it on". Such a number is stored and read as it is.
inline constexpr Range<int> kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

}  // namespace SaveData
