#include "app/shell/update_contents_dialog.h"

#include "app/shell/store_page.h"
#include "platform/application_extensions.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {
const Preference<QString> UpdateContentsVersion{"UpdateContentsVersionSave"};
}

void UpdateContentsDialog::Initialize() {
    verText->SetText("Ver:" + VerString);
    messageText->SetText(MessageString);
    if (Shown || !IsOpen || MessageString.isEmpty() || VerString.isEmpty()) return;
    if (VerString == UpdateContentsVersion.Get()) return;
    if (BM::ApplicationExtensions::CompareVersion(VerString, Device::AppVersion()) != 0) return;
    // Only a mark remembers that the news was read: one that the device cannot keep costs only that the news
    // shows again at a later start, and the title's notice at the start tells of a device without room.
    UpdateContentsVersion.Set(VerString);
    (void)Preferences::Flush();  // a mark: lost, the news shows again at a later start
    // Nothing is shown at a first launch, so a new installation never sees the news of its own version.
    if (FirstLogin) return;
    Shown = true;
    dialog->SetActive(true);
}

void UpdateContentsDialog::RateButton() {
    Device::OpenUrl(StorePage::Url());
    dialog->SetActive(false);
}

REGISTER_QML_TYPE(UpdateContentsDialog)
#include "moc_update_contents_dialog.cpp"
