#pragma once

#include <limits>

#include "platform/preferences.h"

// The ranges that most stored numbers share.
namespace SaveData {

inline constexpr Range<int> kCount{0, std::numeric_limits<int>::max()};
inline constexpr Range<int> kSwitch{0, 1};

}  // namespace SaveData
