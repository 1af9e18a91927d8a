#pragma once

#include "platform/preferences.h"

// A stored value that is read or written with some logic of its own; used like a Preference.
template <typename T>
struct ComputedPreference {
    T (*Get)();
    void (*Set)(const T& value);
};

// A text by which the server knows this device: null while there is none. Writing flushes, and an empty text
// deletes it.
template <const char* key>
constexpr ComputedPreference<QString> StoredIdentity() {
    return {
        [] { return Preferences::GetString(key, QString()); },
        [](const QString& text) {
            if (text.isEmpty()) return Preferences::DeleteKey(key);
            Preferences::SetString(key, text);
            (void)Preferences::Flush();  // a lost one is asked for anew; a caller that shows it kept checks
        }};
}
