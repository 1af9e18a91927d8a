/*
 * Brings up the run in Awake: saved state is restored first, then the languages are set, and then
 * the player registers or logs in, depending on whether an id is stored. The server's answer
 * arrives through callbacks, which set ConnectEnd on success and failure alike. A successful
 * answer also sets the developer flag and sends the reports kept from before. Pausing and quitting
 * both record the room id.
 */
#include "app/shell/main_manager.h"

#include "app/l10n/language.h"
#include "app/shell/update_contents_dialog.h"
#include "app/ui/dialog_open_close.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/game_history_api.h"
#include "persistence/webapi/user_api.h"
#include "platform/application.h"
#include "platform/log.h"

namespace {

constexpr int kFrameRate = 60;

void RememberFirstId() {
    // Copies the id only while no first id is kept and there is one to copy, so a later id does
    // not replace the first.
    if (!SaveData::OldGenerateId.Get().isEmpty() || SaveData::GenerateId.Get().isEmpty()) return;
    SaveData::OldGenerateId.Set(SaveData::GenerateId.Get());
    (void)Preferences::Flush();  // a mark: the next start copies the same id again
}

// A reply without a user switches the mode off.
void TakeDebugMode(const BM::UserJson& reply) { SaveData::DebugMode = reply.user && reply.user->debug == 1; }

}  // namespace

void MainManager::ShowLoading(bool shown) {
    if (Instance) Instance->loadingObject->SetActive(shown);
}

void MainManager::Awake() {
    Instance = this;
    // Only this manager's own sign-in ends the wait.
    ConnectEnd = false;
    emit waking();
    if (debugLogConsole) debugLogConsole->SetActive(false);
    SaveData::LoadRoomdIdSave();
    ServerSave::LoadOnlineForceReconnectUseSave();
    Log::Info(
        QString("Name: %1, id: %2, room: %3")
            .arg(SaveData::UserName.Get(), Log::Masked(SaveData::GenerateId.Get()), SaveData::RoomIdSave));
    Language::SetLanguage();
    Language::SetKomaLanguage();
    RememberFirstId();
    BM::User::GenerateId.Get().isEmpty() ? Register() : Login();
    DialogOpenClose::LoadSharedAnimators();
    Application::Instance().targetFrameRate = kFrameRate;
}

void MainManager::Register() {
    UpdateContentsDialog::FirstLogin = true;
    const auto welcome = [this](const BM::UserJson& reply) {
        ConnectEnd = true;
        TakeDebugMode(reply);
        emit userKnown(BM::User::GenerateId.Get());
        BM::GameHistory::SendKeptDiamondUses();
        BM::GameHistory::SendKeptDailyTsumes();
    };
    // The success callback uses this object, so it is tied to the object's life; the failure one
    // touches only a static.
    BM::User::Register(WhileAlive(welcome), [] { ConnectEnd = true; });
}

void MainManager::Login() {
    const auto welcome = [](const BM::UserJson& reply) {
        ConnectEnd = true;
        Log::Info("【ユーザーログイン】 成功");
        TakeDebugMode(reply);
        // The spends and daily runs whose reports an earlier run could not send.
        BM::GameHistory::SendKeptDiamondUses();
        BM::GameHistory::SendKeptDailyTsumes();
    };
    BM::User::Login(welcome, [] {
        ConnectEnd = true;
        Log::Info(
            "<color=yellow>【ユーザーログイン】 失敗 : "
            "サーバーの状態と、userテーブルに該当のIDがあるかを確認してください</color>");
    });
    // Emitted without waiting for the answer, so it does not depend on the login's success.
    emit userKnown(BM::User::GenerateId.Get());
}

void MainManager::OnApplicationQuit() { SaveData::RecordRoomdIdSave(); }

REGISTER_QML_TYPE(MainManager)
#include "moc_main_manager.cpp"
