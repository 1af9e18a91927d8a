#pragma once

#include <functional>
#include <vector>

// The values that live for a whole run of the game, and that every run begins with as the process began with
// them: whatever one run leaves in them, the next run in the same process does not meet. Declared beside the
// values, after them:
//     static inline bool Shown = false;
//     static inline const RunLong fresh{Shown};
// Hooks that wire the floors together at start-up are no run's state, and are not listed.
class RunLong {
public:
    // Keeps each value as it is now, to be given back at every fresh start.
    template <class... Values>
    explicit RunLong(Values&... values) {
        (Keep(values), ...);
    }

    // Puts every listed value back as it was when the process began, and runs every `afresh` given to Also.
    static void StartAfresh();
    // For a run-long object that is made on first use, and so cannot be listed: what starts it afresh.
    static bool Also(std::function<void()> afresh);

private:
    template <class Value>
    static void Keep(Value& value) {
        Resets().push_back([&value, first = value] { value = first; });
    }
    static std::vector<std::function<void()>>& Resets();
};
