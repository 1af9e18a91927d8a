#pragma once

#include <algorithm>
#include <limits>
#include <optional>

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
// What a record holds for a result that does not read.
inline constexpr int kNoResult = std::numeric_limits<int>::min();
// The one reading of a game record's result for the user, as every row shows it, every tally counts it and
// every export writes it: -1 and 2 a draw, 0 a win, 1 a loss. Any other number is damage, and reads as none,
// as a result that does not read at all: the row shows none, and no tally counts it.
inline std::optional<int> ResultShown(int result) {
    constexpr int kDrawn = -1, kDrawnToo = 2;
    return result >= kDrawn && result <= kDrawnToo ? std::optional(result) : std::nullopt;
}
// For a number each of whose values has a meaning: "not 0 sends", "other than 1 starts at once", "only 1
// turns it on". Such a number is stored and read as it is.
inline constexpr Range<int> kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

}  // namespace SaveData
