#pragma once

#include <QString>

namespace BM::ApplicationExtensions {

inline constexpr int kUnreadableVersion = -2;

// Compares dotted versions: 1 when `target` is the newer, -1 when it is the older, 0 when they are equal, and
// kUnreadableVersion when a number that decides is none. 1.2.0 is newer than 1.2; an empty text is the
// oldest.
int CompareVersion(const QString& target, const QString& compare);

}  // namespace BM::ApplicationExtensions
