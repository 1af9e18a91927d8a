#include "app/shell/update_contents_dialog.h"

#include "app/shell/kept.h"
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
    if (FirstLogin) {
        // Nothing is shown at a first launch, so a version that is not kept only shows its news at a later
        // start.
        UpdateContentsVersion.Set(VerString);
        return (void)Preferences::Flush();  // a mark, as above
    }
    // The news shows once its version is kept as read; until then it waits for the next opening of the title.
    if (!Kept::Commit([] { UpdateContentsVersion.Set(VerString); }, "kept.whatsNew")) return;
    Shown = true;
    dialog->SetActive(true);
}

void UpdateContentsDialog::RateButton() {
    Device::OpenUrl(StorePage::Url());
    dialog->SetActive(false);
}

REGISTER_QML_TYPE(UpdateContentsDialog)
#include "moc_update_contents_dialog.cpp"
