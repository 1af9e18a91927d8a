/*
 * Registers a backup from two fields that are judged separately. Each SaveDataInputChack turns the
 * end of an edit into a verdict, and a change of its ok makes SaveDataSend recompute whether the
 * send button is uncovered. Sending hands the ID, the password and the current save text to the
 * server; the answer leads to Registered or to FailWith.
 */
#include "screens/backup/save_data_send.h"

#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/web_answer.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/log.h"
#include "takeover/used_takeover.h"

namespace {

constexpr Trilingual kNotEntered{"×未入力", "Not yet entered", "×未输入"};
constexpr Trilingual kInUse{"×既に使用されています", "It is already in use", "×已经被使用"};
constexpr Trilingual kAvailable{"◯使用可能", "Available", "◯可使用"};

}  // namespace

void SaveDataInputChack::Awake() {
    connect(inputField, &InputFieldView::edited, this, &SaveDataInputChack::ForgetVerdict);
    connect(inputField, &InputFieldView::editingEnded, this, &SaveDataInputChack::EndChack);
}

void SaveDataInputChack::Clear() {
    inputField->SetText("");
    // Stops a check under way and brings the emptied field to its "not yet entered" message.
    EndChack();
}

void SaveDataInputChack::ForgetVerdict() {
    StopAllRoutines();
    SetOK(false);
    message->Hide();
    // TextChack locks the field while it waits, and once stopped it never reaches its own
    // unlocking line.
    inputField->SetInteractable(true);
}

void SaveDataInputChack::EndChack() {
    ForgetVerdict();
    const QString text = inputField->Text();
    // "abc" stops here as too short; "abcd" goes on to TextChack.
    if (text.size() < InputLimit::MinNum) {
        return message->Show(text.isEmpty() ? kNotEntered : BackupMessage::kTooShort);
    }
    Run(TextChack());
}

Routine SaveDataInputChack::TextChack() {
    // Only an ID can be taken already; a password that gets this far passes without a call.
    if (inputType == Name) {
        message->ShowWaiting();
        // Locked so that the text asked about is still the one shown when the verdict arrives.
        inputField->SetInteractable(false);
        const WebAnswer<bool> taken;
        UsedTakeover::Instance().CheckName(inputField->Text(), taken.Success(), taken.Failure());
        co_await taken.Arrival();
        inputField->SetInteractable(true);
        if (taken.Failed()) co_return message->Show(BackupMessage::kNoAnswer);
        if (taken.Get()) co_return message->Show(kInUse);
    }
    message->Show(kAvailable, true);
    SetOK(true);
}

void SaveDataSend::Awake() {
    BackupDialog::Awake();
    for (SaveDataInputChack* check : {idChack, passChack}) {
        connect(check, &SaveDataInputChack::okChanged, this, &SaveDataSend::InputChack);
    }
}

void SaveDataSend::Reset() {
    idChack->Clear();
    passChack->Clear();
}

void SaveDataSend::SaveDataSendButton() {
    const QString name = idChack->inputField->Text();
    BM::TakeoverCustom::Name.Set(name);
    SetSending(true);
    UsedTakeover::Instance().InsertData(
        SaveData::GenerateId.Get(), name, passChack->inputField->Text(),
        UsedUserSaveData::Instance().CurrentText(),
        WhileAlive([this](const BM::TakeoverCustomJson&) { Registered(); }),
        WhileAlive([this] { FailWith(BM3::Mvc::Core::WebRequestExtensions::FailingError()); }));
}

void SaveDataSend::Registered() {
    // The backup's uid is in memory, and is written with the next change that the device can store.
    const auto fault = Preferences::WriteFault();
    if (!fault) return Complete();
    Log::Error("The backup has been made, but its uid could not be stored on this device");
    SetNotStoredText(Localization::GetText("backup.notStored").arg(Localization::WhyNotWritten(fault)));
    // Neither Complete nor Fail is called: the backup exists, but this device has not stored its
    // uid.
    dialog->SetActive(false);
    notStoredDialog->Open();
}

REGISTER_QML_TYPE(SaveDataInputChack)
REGISTER_QML_TYPE(SaveDataSend)
#include "moc_save_data_send.cpp"
