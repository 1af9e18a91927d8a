/*
 * Fills one calendar cell from its date and the day's run, if there is one. Cells are filled anew
 * for other months, so a day without a run empties the caption.
 */
#include "tsume/daily/calender_button.h"

#include "app/l10n/time_text.h"

namespace {
// By difficulty.
constexpr std::array colorList{QColor(189, 202, 209), QColor(163, 175, 222), QColor(193, 230, 113)};
}  // namespace

void CalenderButton::Initialize(bool on, DateTime date, bool today,
                                const std::optional<DailyRecord>& record) {
    SetIsOn(on);
    SetIsNowDate(today);
    SetDateText(QString::number(date.Day()));
    SetStamped(record.has_value());
    SetTimeCaption(record ? TimeText::Minutes(record->seconds) : QString());
    // A difficulty beyond the three colours takes the nearest: 5 gives the last one.
    if (record) SetTimeColor(colorList[std::clamp<int>(record->difficulty, 0, colorList.size() - 1)]);
}

REGISTER_QML_TYPE(CalenderButton)
#include "moc_calender_button.cpp"
