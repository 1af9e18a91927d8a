/*
 * Shows verdicts in the current language and gives the backup dialogs their shared life cycle:
 * opening or closing one stops its routines, covers its button and calls its Reset.
 */
#include "screens/backup/backup_dialog.h"

#include "app/l10n/localization.h"

BackupMessage::BackupMessage() {
    connect(&Localization::Instance(), &Localization::languageChanged, this, &BackupMessage::LanguageChange);
}

void BackupMessage::Show(const Trilingual& message, bool isGood) {
    shown = message;
    SetGood(isGood);
    SetWaiting(false);
    LanguageChange();
}

void BackupMessage::ShowWaiting() {
    Hide();
    // Comes after Hide, which goes through Show and so clears the waiting flag.
    SetWaiting(true);
}

void BackupDialog::Awake() {
    connect(dialog, &SceneObject::activeChanged, this, [this] {
        StopAllRoutines();
        SetSending(false);
        SetOK(false);
        // Cleared only on opening: FailWith sets both flags before it closes the dialog, and
        // clearing them on that close would lose the reason.
        if (dialog->IsActive()) {
            SetBusy(false);
            SetFull(false);
        }
        Reset();
    });
}

void BackupDialog::Complete() {
    failureDialog->SetActive(false);
    dialog->SetActive(false);
    completeDialog->Open();
}

void BackupDialog::Fail() {
    dialog->SetActive(false);
    failureDialog->Open();
}

void BackupDialog::FailWith(const QString& error) {
    const Refusals::Kind kind = Refusals::KindOf(error);
    SetBusy(kind == Refusals::Kind::ForAWhile);
    SetFull(kind == Refusals::Kind::Full);
    Fail();
}

REGISTER_QML_TYPE(BackupMessage)
#include "moc_backup_dialog.cpp"
