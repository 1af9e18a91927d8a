#pragma once

#include "platform/behaviour.h"
#include "tsume/daily/calender_button.h"

// The month calendar of the daily runs, on which a finished run is stamped and rewarded. DailyCalendar.qml is
// its look.
class CalenderManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    SCENE_REF(QQmlComponent, calenderButtonOriginal)
    // Lays the cells out in weeks from Sunday.
    SCENE_REF(QQuickItem, cellParent)
    // It calls StampFinish when it has played.
    SCENE_REF(SceneObject, stampEffect)
    SCENE_REF(SceneObject, itemGetDialog)
    SCENE_REF(SceneObject, nextButton)
    SCENE_REF(SceneObject, prevButton)
    Q_PROPERTY(int rewardCoins MEMBER kRewardCoins CONSTANT)
    VIEW_PROPERTY(QString, nowMonthText, NowMonthText, QString())
    VIEW_PROPERTY(int, year, Year, 0)
    // A run waits for its stamp; the calendar takes no taps meanwhile.
    VIEW_PROPERTY(bool, stamping, Stamping, false)

public:
    static constexpr int kRewardCoins = 3;

    // Opens the calendar at the month of `dateTime`.
    void Initialize(DateTime dateTime);
    Q_INVOKABLE void PageChangeButton(int page);
    // Stores today's finished run and its reward in one write, as soon as its last problem is solved, so
    // that leaving before the stamp loses nothing. False when the device could not store it: nothing is
    // given, the player has been told why, and closing that leads to the title, which offers the run again.
    [[nodiscard]] static bool DailyItemGet(const DailyRecord& run);
    // Shows the stamp landing on today's run.
    void StampSet();
    Q_INVOKABLE void StampFinish();

private:
    void Reflesh();
    Routine Stamp();
    CalenderButton* TodayCell() const;

    QList<CalenderButton*> calenderButtonList;
    DateTime selectDateTime;
};
