#pragma once

#include "platform/preferences.h"

// The id stored under `key`. The first call takes it from `source` and makes it durable.
inline QString InstallationId(const QString& key, QString (*source)()) {
    if (Preferences::GetString(key).isEmpty()) {
        Preferences::SetString(key, source());
        Preferences::Flush();
    }
    return Preferences::GetString(key);
}
