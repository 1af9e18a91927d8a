/*
 * Shows the server's notice from the shared static fields and, when the player ticks the box on
 * closing, stores that choice under the notice's number.
 */
#include "rewards/daily/notice_manager.h"

#include "app/shell/kept.h"
#include "platform/preferences.h"

namespace {
// Notice 12 has the key NoticeShowSave12, so dismissing it does not silence a notice with another
// number.
Preference<bool> Dismissed(int number) { return {"NoticeShowSave" + QString::number(number)}; }
}  // namespace

void NoticeManager::Initialize() {
    if (Shown || !IsOpen || MessageString.isEmpty() || NoticeNumber == kNoNotice ||
        Dismissed(NoticeNumber).Get())
        return;
    messageText->SetText(MessageString);
    noticeDialog->SetActive(true);
    Shown = true;
}

void NoticeManager::CloseButton() {
    // The notice stays open until "do not show again" is kept.
    const Preference<bool> dismissed = Dismissed(NoticeNumber);
    if (shownToggle->IsOn() && !Kept::Commit([&] { dismissed.Set(true); }, "kept.tryAgain")) return;
    noticeDialog->SetActive(false);
}

REGISTER_QML_TYPE(NoticeManager)
#include "moc_notice_manager.cpp"
