#include "app/shell/main_manager.h"

#include "app/l10n/language.h"
#include "app/ui/dialog_open_close.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/application.h"
#include "platform/log.h"

namespace {

constexpr int kFrameRate = 60;

void RememberFirstId() {
    if (!SaveData::OldGenerateId.Get().isEmpty() || SaveData::GenerateId.Get().isEmpty()) return;
    SaveData::OldGenerateId.Set(SaveData::GenerateId.Get());
    Preferences::Flush();
}

}  // namespace

void LogQueue::Enqueue(const QString& line) {
    const std::scoped_lock lock(mutex);
    lines.append(line);
}

void LogQueue::Drain() {
    std::unique_lock lock(mutex);
    QStringList taken = std::exchange(lines, {});
    lock.unlock();
    for (QString& line : taken) line.contains('@') ? Log::Error(line.remove('@')) : Log::Info(line);
}

void MainManager::ShowLoading(bool shown) {
    if (Instance) Instance->loadingObject->SetActive(shown);
}

void MainManager::Awake() {
    Instance = this;
    emit waking();
    if (debugLogConsole) debugLogConsole->SetActive(false);
    SaveData::LoadRoomdIdSave();
    ServerSave::LoadOnlineForceReconnectUseSave();
    Log::Info(QString("Name: %1, id: %2, room: %3")
                  .arg(SaveData::UserName.Get(), SaveData::GenerateId.Get(), SaveData::RoomIdSave));
    Language::SetLanguage();
    Language::SetKomaLanguage();
    RememberFirstId();
    ConnectEnd = true;
    DialogOpenClose::LoadSharedAnimators();
    Application::Instance().targetFrameRate = kFrameRate;
}

void MainManager::OnApplicationQuit() { SaveData::RecordRoomdIdSave(); }

REGISTER_QML_TYPE(MainManager)
#include "moc_main_manager.cpp"
