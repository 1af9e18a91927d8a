#pragma once

#include <optional>

#include "platform/date_time.h"

// The finished daily run of one calendar day.
struct DailyRecord {
    int difficulty = 0;
    float seconds = 0;

    // Whether anything is stored for the day, readable or not.
    static bool Exists(DateTime day);
    // A stored text that does not read is logged, and gives none.
    static std::optional<DailyRecord> Load(DateTime day);
    void Store(DateTime day) const;
};
