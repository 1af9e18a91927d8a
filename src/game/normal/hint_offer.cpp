#include "game/normal/hint_offer.h"

#include "app/l10n/time_text.h"
#include "persistence/sync/login_timer.h"

namespace {
constexpr double kCoolDownSeconds = 43200;
}

void HintOffer::StartCoolDown() {
    HintVideoLastUseTime.Set(LoginTimer::NowDateTime().ToString());
    (void)Preferences::Flush();  // a cool-down: a lost one only offers the video sooner
    CloseDialogs();
}

void HintOffer::Withdraw() {
    withdrawn = true;
    CloseDialogs();
    videoHintAppeal->SetActive(false);
}

void HintOffer::CloseDialogs() {
    exchange->dialog->SetActive(false);
    videoConfirmation->SetActive(false);
}

void HintOffer::DeleteVideoHintAppeal() {
    HintVideoAppeal.Set(true);
    (void)Preferences::Flush();  // a mark: a lost one shows the appeal once more
    videoHintAppeal->SetActive(false);
}

void HintOffer::Step(float /*frameTime*/) {
    if (!exchange->dialog->IsActive()) return;
    const DateTime now = LoginTimer::NowDateTime();
    const auto lastUse = HintVideoLastUseTime.Read(now);
    const TimeSpan left = lastUse ? lastUse->AddSeconds(kCoolDownSeconds) - now : TimeSpan();
    // Always hh:mm:ss: the wait is never a day long.
    SetCoolDown(left > TimeSpan() ? TimeText::Hours(left.TotalSeconds()) : QString());
}

REGISTER_QML_TYPE(HintOffer)
#include "moc_hint_offer.cpp"
