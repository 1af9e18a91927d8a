#include "rewards/daily/notice_manager.h"

#include "platform/preferences.h"

namespace {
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
    if (shownToggle->IsOn()) {
        Dismissed(NoticeNumber).Set(true);
        Preferences::Flush();
    }
    noticeDialog->SetActive(false);
}

REGISTER_QML_TYPE(NoticeManager)
#include "moc_notice_manager.cpp"
