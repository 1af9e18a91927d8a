/*
 * Sets the settings entry's button text and ID, and opens the dialog for registering or for
 * changing, by whether a backup uid is held.
 */
#include "screens/backup/save_data_dialog_manager.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "takeover/takeover_custom.h"

namespace {

constexpr Trilingual kRegister{"登録", "Registration", "上传"};
constexpr Trilingual kChange{"変更", "Change", "更改"};

bool HasBackup() { return !BM::TakeoverCustom::Uid.Get().isEmpty(); }

}  // namespace

void SaveDataDialogManager::Awake() {
    connect(&Localization::Instance(), &Localization::languageChanged, this,
            &SaveDataDialogManager::ChangeText);
    ChangeText();
}

void SaveDataDialogManager::ChangeText() {
    // Nothing here watches the uid: after it changes, the texts stay as they were until ChangeText
    // is called or the language changes.
    SetSaveButtonText((HasBackup() ? kChange : kRegister).Now());
    SetNowID(HasBackup() ? BM::TakeoverCustom::Name.Get() : QString());
}

void SaveDataDialogManager::SelectDialog() {
    saveDialog->SetActive(false);
    saveChangeDialog->SetActive(false);
    (HasBackup() ? saveChangeDialog : saveDialog)->Open();
}

REGISTER_QML_TYPE(SaveDataDialogManager)
#include "moc_save_data_dialog_manager.cpp"
