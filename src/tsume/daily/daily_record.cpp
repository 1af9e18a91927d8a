/*
 * Keeps each day's run as one text, the difficulty and the seconds joined by an underscore:
 * difficulty 1 in 83.25 seconds is "1_83.25". Load accepts only what passes its range checks.
 */
#include "tsume/daily/daily_record.h"

#include <cmath>

#include "persistence/storage/save_data.h"
#include "platform/log.h"

namespace {

constexpr int kSignificantDigits = 7;

// The time of day is left out, so any moment of 1 August 2018 gives "2018_8_1".
QString KeyOf(DateTime day) { return day.ToString("yyyy_M_d"); }

}  // namespace

bool DailyRecord::Exists(DateTime day) { return !SaveData::DailyTsumeLoad(KeyOf(day)).isEmpty(); }

std::optional<DailyRecord> DailyRecord::Load(DateTime day) {
    if (!Exists(day)) return std::nullopt;
    const QStringList fields = SaveData::DailyTsumeLoad(KeyOf(day)).split('_');
    bool hasDifficulty = false, hasSeconds = false;
    // A text without an underscore has no second field; value(1) then gives an empty string, which
    // fails to convert, where an index would run past the list.
    const DailyRecord record{fields[0].toInt(&hasDifficulty), fields.value(1).toFloat(&hasSeconds)};
    const Range<int> difficulties = SaveData::kDailyDifficulty;
    hasDifficulty &= record.difficulty >= difficulties.low && record.difficulty <= difficulties.high;
    // toFloat also reads "inf" and "nan", hence the test for a finite number.
    hasSeconds &= std::isfinite(record.seconds) && record.seconds >= 0;
    if (hasDifficulty && hasSeconds) return record;
    Log::Error("Error");
    return std::nullopt;
}

void DailyRecord::Store(DateTime day) const {
    SaveData::DailyTsumeRecord(
        KeyOf(day), QString::number(difficulty) + '_' + QString::number(seconds, 'g', kSignificantDigits));
}
