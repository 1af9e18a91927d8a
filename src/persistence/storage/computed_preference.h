#pragma once

// A stored value that is read or written with some logic of its own; used like a Preference.
template <typename T>
struct ComputedPreference {
    T (*Get)();
    void (*Set)(const T& value);
};
