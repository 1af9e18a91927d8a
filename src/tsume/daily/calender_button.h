#pragma once

#include <QColor>

#include "platform/qml_types.h"
#include "platform/scene_object.h"
#include "tsume/daily/daily_record.h"

// One cell of the calendar; CalendarCell.qml draws it.
class CalenderButton : public SceneObject {
    Q_OBJECT
    // It stands for a day of the month shown.
    VIEW_PROPERTY(bool, isOn, IsOn, false)
    VIEW_PROPERTY(bool, isNowDate, IsNowDate, false)
    VIEW_PROPERTY(QString, dateText, DateText, QString())
    // Empty for a day without a run.
    VIEW_PROPERTY(QString, timeText, TimeCaption, QString())
    VIEW_PROPERTY(QColor, timeColor, TimeColor, Qt::white)
    VIEW_PROPERTY(bool, stamped, Stamped, false)

public:
    void Initialize(bool on, DateTime date, bool today, const std::optional<DailyRecord>& record);
    bool IsTodayOn() const { return IsOn() && IsNowDate(); }
};
