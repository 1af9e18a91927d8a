#pragma once

#include <QJsonObject>
#include <functional>

// What the desktop's stand-ins for the phone's services share.
namespace Desktop {

// A member of the settings "DesktopServices". They are read at every use, so a test can change them midway.
QJsonValue Setting(const QString& name);

// Runs `action` in a later frame, at least `seconds` from now.
void Later(std::function<void()> action, double seconds = 0);

// What the stand-in of that name remembers in the profile. Store throws std::runtime_error when it cannot.
QJsonObject LoadState(const QString& name);
void StoreState(const QString& name, const QJsonObject& state);

}  // namespace Desktop
