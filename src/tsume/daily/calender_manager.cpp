/*
 * Shows the stored daily runs month by month, and stamps and rewards a finished one. DailyItemGet
 * stores the run and its coins first; StampSet then opens the calendar with today's run held back,
 * Stamp starts the effect, and StampFinish shows the run and the reward dialog. Opening and paging
 * both go through Reflesh, which fills the cells anew from selectDateTime.
 */
#include "tsume/daily/calender_manager.h"

#include "app/l10n/localization.h"
#include "app/shell/kept.h"
#include "app/shell/scene_changer.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/sync/login_timer.h"
#include "platform/scenes.h"
#include "tsume/runs/daily_run.h"

namespace {

// Enough for the longest case: a month of 31 days that starts on a Saturday needs 6 + 31 = 37
// cells.
constexpr int kCells = 40;
constexpr int kJanuaryKey = 639;
constexpr double kStampDelay = 0.5;
constexpr double kStampFall = 0.5;

// The daily run came out on this day.
DateTime StartDateTime() { return {2018, 8, 1}; }
DateTime FirstOfMonth(DateTime day) { return {day.Year(), day.Month(), 1}; }

}  // namespace

void CalenderManager::Initialize(DateTime dateTime) {
    selectDateTime = dateTime;
    // The cells are made at the first opening and used again at later ones.
    while (calenderButtonList.size() < kCells) {
        calenderButtonList.append(Scenes::Instantiate<CalenderButton>(calenderButtonOriginal, cellParent));
    }
    Reflesh();
    dialog->SetActive(true);
}

void CalenderManager::PageChangeButton(int page) {
    selectDateTime = selectDateTime.AddMonths(page);
    Reflesh();
}

void CalenderManager::Reflesh() {
    const DateTime first = FirstOfMonth(selectDateTime), today = LoginTimer::NowDateTime().Date();
    // Starts before the first of the month to fill its week: a month that begins on a Wednesday
    // starts at -3, with three days of the month before.
    for (int offset = -first.DayOfWeek(); CalenderButton * cell : calenderButtonList) {
        const DateTime day = first.AddDays(offset++);
        const bool on = day.Month() == first.Month();
        // Today's run is stored before its stamp lands, and shows once it has.
        const bool shown = on && day >= StartDateTime() && !(Stamping() && day == today);
        cell->Initialize(on, day, day == today, shown ? DailyRecord::Load(day) : std::nullopt);
    }
    // The month names have consecutive keys: March is 639 + 3 - 1 = 641.
    SetNowMonthText(Localization::GetText(kJanuaryKey + first.Month() - 1));
    SetYear(first.Year());
    // Paging stays between the month of the first daily run and the current one. The second
    // comparison relies on StartDateTime being the first of its month.
    nextButton->SetActive(first < FirstOfMonth(today));
    prevButton->SetActive(first > StartDateTime());
}

CalenderButton* CalenderManager::TodayCell() const {
    const auto found = std::ranges::find_if(calenderButtonList, &CalenderButton::IsTodayOn);
    return found == calenderButtonList.end() ? nullptr : *found;
}

void CalenderManager::StampSet() {
    // Must come before Initialize, whose Reflesh holds back today's run only while this is set.
    SetStamping(true);
    Initialize(LoginTimer::NowDateTime());
    Run(Stamp());
}

Routine CalenderManager::Stamp() {
    co_await Seconds(kStampDelay);
    // Without a cell for today, the effect still plays, at the place it last had, so that
    // StampFinish is reached.
    if (CalenderButton* cell = TodayCell()) {
        cell->SetStamped(false);
        stampEffect->SetWorldPosition(cell->WorldPosition());
    }
    stampEffect->SetActive(true);
    co_await Seconds(kStampFall);
    SoundManager::PlaySE(SoundName::SE_Daily_Stamp);
}

void CalenderManager::StampFinish() {
    // A repeated call ends here, so the sound and the dialog come once for each stamp.
    if (!Stamping()) return;
    // Cleared before Reflesh, which would otherwise go on hiding today's run.
    SetStamping(false);
    SoundManager::PlaySE(SoundName::SE_Item_Get);
    stampEffect->SetActive(false);
    Reflesh();
    itemGetDialog->SetActive(true);
}

bool CalenderManager::DailyItemGet(const DailyRecord& run) {
    // The report waits in the store with the reward until the server has it.
    const bool stored = Kept::Commit(
        [&] {
            SaveData::Credit(SaveData::Sakin, kRewardCoins);
            // The run counts for the day on which it is stored, so one that ends after midnight
            // belongs to the new day.
            run.Store(LoginTimer::NowDateTime());
            DailyRun::KeepCompletion(run.seconds);
        },
        "kept.dailyRun", [] { SceneChanger::SceneChangeStart("Title"); });
    // Reports go out only once the commit has succeeded, so the server hears of no run that the
    // device failed to keep.
    if (stored) DailyRun::SendKeptReports();
    return stored;
}

REGISTER_QML_TYPE(CalenderManager)
#include "moc_calender_manager.cpp"
