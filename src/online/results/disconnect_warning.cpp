#include "online/results/disconnect_warning.h"

#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

constexpr int kFirstWarningText = 327;
constexpr int kWarnings = 10;
constexpr int kLockingDisconnections = 8;
// For that many, and for each one more.
constexpr std::array kLockHours{50, 100, 300};

// A date that cannot be read has long passed, and no lock lasts longer than the longest of the rule: a
// later date is written back as that, so that the lock ends then and not the longest after each reading.
TimeSpan LockLeft() {
    const DateTime now = Clock::Now(), latest = now.AddHours(kLockHours.back());
    const QString stored = SaveData::OnlineDisconnectUnLockDate.Get();
    const DateTime until = DateTime::TryParse(stored).value_or(DateTime());
    if (until <= latest) return until - now;
    Log::Error(QString("The online lock's end %1 lies past the longest lock, and ends at %2")
                   .arg(stored, latest.ToString()));
    SaveData::OnlineDisconnectUnLockDate.Set(latest.ToString());
    return latest - now;
}

void Unlock() {
    SaveData::OnlineDisconnectLock.Set(0);
    SaveData::OnlineDisconnectUnLockDate.Set("");
}

}  // namespace

bool DisconnectWarning::DisconnectLockJudge() {
    if (SaveData::OnlineDisconnectLock.Get() != 1) return false;
    if (LockLeft() > TimeSpan()) return true;
    Unlock();
    return false;
}

void DisconnectWarning::PenaltySet() {
    if (const int step = SaveData::OnlineDisconnectCountNow() - kLockingDisconnections; step >= 0) {
        SaveData::OnlineDisconnectLock.Set(1);
        SaveData::OnlineDisconnectUnLockDate.Set(Clock::Now().AddHours(kLockHours.at(step)).ToString());
    }
    (void)Preferences::Flush();  // a penalty, never a gain: its loss takes nothing from the player
}

void DisconnectWarning::DialogSet() {
    SaveData::Credit(SaveData::OnlineDisconnectCountAll, 1);
    const int warning = std::clamp(SaveData::OnlineDisconnectCountNow() - 1, 0, kWarnings - 1);
    SetDisconnectWarningText(Localization::GetText(kFirstWarningText + warning));
    if (disconnectWarningDialog) disconnectWarningDialog->SetActive(true);
}

void DisconnectWarning::DebugPenaltyUnlock() {
    Unlock();
    SaveData::OnlineBattleLog.Set("");
}

void DisconnectWarning::Step(float /*frameTime*/) {
    if (SaveData::OnlineDisconnectLock.Get() != 1) return;
    const TimeSpan left = LockLeft();
    SetOnlinePenaltyRestTimeText(left <= TimeSpan()
                                     ? "-"
                                     : QString::asprintf("%02d:%02d:%02d:%02d", left.Days(), left.Hours(),
                                                         left.Minutes(), left.Seconds()));
}

REGISTER_QML_TYPE(DisconnectWarning)
#include "moc_disconnect_warning.cpp"
