#include "online/results/disconnect_warning.h"

#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "platform/clock.h"

namespace {

constexpr int kFirstWarningText = 327;
constexpr int kWarnings = 10;
constexpr int kLockingDisconnections = 8;
// For that many, and for each one more.
constexpr std::array kLockHours{50, 100, 300};

// A date that cannot be read has long passed, and no lock lasts longer than the longest of the rule.
TimeSpan LockLeft() {
    const TimeSpan left =
        DateTime::TryParse(SaveData::OnlineDisconnectUnLockDate.Get()).value_or(DateTime()) - Clock::Now();
    return std::min(left, TimeSpan::FromSeconds(kLockHours.back() * 3600.0));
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
    Preferences::Flush();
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
