/*
 * Changes a backup's ID or password once the server has confirmed the current password. The end of
 * an edit starts TextChack, which may uncover the button; a further edit stops that check and
 * covers the button again. The button sends the change, and Changed or NotChanged takes the
 * answer.
 */
#include "screens/backup/save_data_change_dialogs.h"

#include "app/shell/kept.h"
#include "persistence/webapi/web_answer.h"
#include "takeover/used_takeover.h"

namespace {

constexpr Trilingual kIdInUse{"×既にそのIDは使用されています", "This ID is already in use.",
                              "×该ID已经被使用"};
constexpr Trilingual kWrongPassword{"×パスワードが一致していません", "Passwords do not match.",
                                    "×密码不匹配"};
constexpr Trilingual kPasswordsRefused{kWrongPassword.japanese, kWrongPassword.english, "×密码不匹配。"};

}  // namespace

void SaveDataChangeDialog::Awake() {
    BackupDialog::Awake();
    for (InputFieldView* field : {newValue, password}) {
        connect(field, &InputFieldView::edited, this, &SaveDataChangeDialog::ErrerMessageOff);
        connect(field, &InputFieldView::editingEnded, this, &SaveDataChangeDialog::Chack);
    }
}

void SaveDataChangeDialog::Reset() {
    newValue->SetText("");
    password->SetText("");
    message->Hide();
}

// A verdict holds only for the texts that it was given on.
void SaveDataChangeDialog::ErrerMessageOff() {
    // Stopping the routine keeps a late answer about the former text from uncovering the button.
    StopAllRoutines();
    SetOK(false);
    message->Hide();
}

void SaveDataChangeDialog::Chack() {
    ErrerMessageOff();
    // Leaving the first field while the other is still empty starts no check.
    if (dialog->IsActive() && !newValue->Text().isEmpty() && !password->Text().isEmpty()) Run(TextChack());
}

Routine SaveDataChangeDialog::PasswordChack(Trilingual refusal) {
    message->ShowWaiting();
    const WebAnswer<bool> right;
    UsedTakeover::Instance().CheckPassword(password->Text(), right.Success(), right.Failure());
    co_await right.Arrival();
    if (right.Failed()) co_return message->Show(BackupMessage::Unanswered(right.Error()));
    // Doubles as the verdict: true uncovers the button, false brings up the caller's refusal.
    SetOK(right.Get());
    OK() ? message->Hide() : message->Show(refusal);
}

BM::TakeoverCustom::Handler SaveDataChangeDialog::Changed() {
    return WhileAlive([this](const BM::TakeoverCustomJson& reply) {
        SetSending(false);
        if (!reply.takeover || reply.takeover->data.isEmpty()) return;
        // The change is made on the server; what this device holds of it waits in memory until it is written.
        if (StoresHere() && !Preferences::Flush()) {
            // Closed directly, since Complete would also open the completion dialog.
            dialog->SetActive(false);
            return Kept::SayNotStored("backup.idNotStored");
        }
        Complete();
    });
}

OnFailure SaveDataChangeDialog::NotChanged() {
    return WhileAlive([this] {
        SetSending(false);
        // Unlike Fail, this leaves the dialog itself open, so Reset does not run and the typed
        // texts stay.
        failureDialog->Open();
    });
}

void SaveDataIDDialog::Reset() {
    SaveDataChangeDialog::Reset();
    // The base has just emptied the field; editing starts from the present ID.
    newValue->SetText(BM::TakeoverCustom::Name.Get());
}

Routine SaveDataIDDialog::TextChack() {
    // An unchanged ID needs no change: the check ends with no message and the button covered.
    if (newValue->Text() == BM::TakeoverCustom::Name.Get()) co_return;
    if (!InputLimit::Check(newValue->Text())) co_return message->Show(BackupMessage::kTooShort);
    message->ShowWaiting();
    const WebAnswer<bool> taken;
    UsedTakeover::Instance().CheckName(newValue->Text(), taken.Success(), taken.Failure());
    co_await taken.Arrival();
    if (taken.Failed() || taken.Get()) {
        co_return message->Show(taken.Failed() ? BackupMessage::kNoAnswer : kIdInUse);
    }
    // Reached only with a free ID of 4 to 8 characters, so the password is asked about last.
    co_await PasswordChack(kWrongPassword);
}

void SaveDataIDDialog::UpdateNameButton() {
    SetSending(true);
    UsedTakeover::Instance().UpdateName(password->Text(), newValue->Text(), Changed(), NotChanged());
}

Routine SaveDataPassDialog::TextChack() {
    // A new password of 3 or 9 characters is refused here without a call to the server.
    if (!InputLimit::Check(newValue->Text())) co_return message->Show(kPasswordsRefused);
    co_await PasswordChack(kPasswordsRefused);
}

void SaveDataPassDialog::UpdatePassButton() {
    SetSending(true);
    UsedTakeover::Instance().UpdatePassword(password->Text(), newValue->Text(), Changed(), NotChanged());
}

REGISTER_QML_TYPE(SaveDataIDDialog)
REGISTER_QML_TYPE(SaveDataPassDialog)
#include "moc_save_data_change_dialogs.cpp"
