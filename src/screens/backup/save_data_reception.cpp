/*
 * Restores a backup from a typed ID and password. InputChack tests the fields and starts
 * TextChack, which asks whether the ID exists and then awaits Transfer. Transfer fetches the
 * backup, judges its version and content, has the present data put aside, and only then writes.
 * Some refusals leave the dialog open with a message; the other failures close it.
 */
#include "screens/backup/save_data_reception.h"

#include "app/shell/kept.h"
#include "app/shell/scene_loader.h"
#include "persistence/storage/save_data.h"
#include "takeover/used_takeover.h"

namespace {

constexpr Trilingual kNoId{"IDが入力されていません", "ID is not entered", "没有输入ID"};
constexpr Trilingual kNoPassword{"パスワードが入力されていません", "Password has not been entered",
                                 "没有输入密码"};
constexpr Trilingual kNoMatch{"IDとパスワードが一致していません", "The ID and the password do not match",
                              "ID和密码不匹配"};
constexpr Trilingual kNoUser{"このバックアップにはユーザーIDがないため、引き継げません",
                             "This backup holds no user ID, so it cannot be restored",
                             "此备份没有用户ID，无法恢复"};
constexpr int kRestorable = -1;

QString VersionText(int version) { return "Ver " + QString::number(version); }

}  // namespace

void SaveDataReception::Reset() {
    // Each opening starts empty: an ID is not this device's to offer, and a password is never kept.
    idInput->SetText("");
    passInput->SetText("");
    message->Hide();
    SetVerText(VersionText(SaveData::SaveDataVer));
    // Not on closing: Fail closes the dialog, and the version that Transfer has just set must
    // outlast that.
    if (dialog->IsActive()) SetVerReceiveText({});
}

template <typename Reply>
void SaveDataReception::FailAfter(const WebAnswer<Reply>& answer) {
    FailWith(answer.Error());
}

void SaveDataReception::InputChack() {
    message->Hide();
    if (idInput->Text().isEmpty()) return message->Show(kNoId);
    if (passInput->Text().isEmpty()) return message->Show(kNoPassword);
    // The texts go by value: the routine runs on after this call, and its coroutine frame needs
    // its own copies.
    Run(TextChack(idInput->Text(), passInput->Text()));
}

Routine SaveDataReception::TextChack(QString name, QString password) {
    SetSending(true);
    const WebAnswer<bool> exists;
    UsedTakeover::Instance().CheckName(name, exists.Success(), exists.Failure());
    co_await exists.Arrival();
    if (exists.Failed()) co_return FailAfter(exists);
    if (!exists.Get()) {
        // Needed because the dialog stays open; where it closes, the handler in
        // BackupDialog::Awake clears the flag.
        SetSending(false);
        co_return message->Show(kNoMatch);
    }
    co_await Transfer(name, password);
}

Routine SaveDataReception::Transfer(QString name, QString password) {
    const WebAnswer<BM::TakeoverCustomJson> reply;
    UsedTakeover::Instance().TransferData(SaveData::GenerateId.Get(), name, password, reply.Success(),
                                          reply.Failure());
    co_await reply.Arrival();
    if (reply.Failed()) co_return FailAfter(reply);
    // A savedata_var of 3, for instance, shows "Ver 3" and fails before anything is put aside or
    // written.
    if (reply.Get().savedata_var != kRestorable) {
        SetVerReceiveText(VersionText(reply.Get().savedata_var));
        co_return Fail();
    }
    const BM::TakeoverCustomDto backup = *reply.Get().takeover;
    const auto snapshot = BM::UserSaveData::FromJSON(backup.data);
    if (!snapshot) co_return Fail();
    // Restoring it would cost this device its user and its history on the server.
    if (snapshot->NamesNoUser()) {
        SetSending(false);
        co_return message->Show(kNoUser);
    }

    const WebAnswer<WebReply> putAside;
    UsedTakeover::Instance().SaveBeforeTakeOver(putAside.Success(), putAside.Failure());
    // The last suspension: once it is past, closing the dialog cannot stop the routine between the
    // write and its report.
    co_await putAside.Arrival();
    if (putAside.Failed()) co_return FailAfter(putAside);
    if (!UsedTakeover::Restore(backup, *snapshot)) {
        // The ID and password were right: the device could not store what they gave.
        SetSending(false);
        // Without a write fault the ordinary failure is shown; with one, the user is told that
        // storing was what failed.
        if (!Preferences::WriteFault()) co_return Fail();
        dialog->SetActive(false);
        co_return Kept::SayNotStored("backup.restoreNotStored");
    }

    // The restore has happened, whatever becomes of its report and of the dialog.
    const auto complete = WhileAlive([this](const auto&...) { Complete(); });
    BM::TakeOverUser::InsertTakeOverUser(complete, complete);
}

void SaveDataReception::ReturnTitle() { SceneChange::FadeInOut("Title"); }

REGISTER_QML_TYPE(SaveDataReception)
#include "moc_save_data_reception.cpp"
