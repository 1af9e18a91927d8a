#pragma once

#include "platform/preferences.h"

// The id stored under `key`. The first call takes it from `source` and makes it durable.
inline QString InstallationId(const QString& key, QString (*source)()) {
    if (Preferences::GetString(key).isEmpty()) {
        Preferences::SetString(key, source());
        (void)Preferences::Flush();  // a mark: a lost one is taken from the source again
    }
    return Preferences::GetString(key);
}
