/*
 * Runs the lobby: picks the opening tab, keeps the hints of the two room-key fields up to date and
 * passes an accepted key on to matching. Choosing a tab stores it in SetUpGameMode before the
 * choices refresh, because they take their covers from it. A friend key waits in LobbyLink until
 * it is reset there.
 */
#include "game/setup/online_taikyoku_set_up_manager.h"

#include "ai/engine/m_layer.h"
#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "game/setup/lobby_link.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"

namespace {

constexpr int kShortestKey = 4;

QString KeyHint(const QString& key) {
    return Localization::GetText(key.isEmpty() ? 354 : key.size() < kShortestKey ? 355 : 357);
}

// The stored tab holds unless TitleGameButtonType is 1. Then a return from a game opens the tab of
// that kind of game, and any other way in opens the one the title asked for.
int OpeningTab() {
    using Lobby = OnlineTaikyokuSetUpManager;
    if (ServerSave::TitleGameButtonType.Get() != 1) return SaveData::SetUpGameMode.Get();
    if (SceneChanger::LastSceneName == "NormalGame") return Lobby::ComputerTab;
    return SceneChanger::LastSceneName == "OnlineGame" ? Lobby::OnlineTab : Lobby::TitleGameModeType;
}

}  // namespace

void OnlineTaikyokuSetUpManager::Start() {
    if (LobbyLink::initialize) LobbyLink::initialize();
    Instance = this;
    GameModeChangeButton(OpeningTab());
    MLayer::Instance().KR_CreateEngine();
    // The exchange is reached only when no engine is enabled, so the flag is not used up by a
    // visit that had nothing to tell.
    if (!MLayer::Instance().KR_HasEnabledEngine() && !std::exchange(toldOfMissingEngine, true))
        noEngineDialog->SetActive(true);
}

void OnlineTaikyokuSetUpManager::Step(float /*frameTime*/) {
    hostHintText->SetText(KeyHint(hostKeyField->Text()));
    clientHintText->SetText(KeyHint(clientKeyField->Text()));
}

void OnlineTaikyokuSetUpManager::GameModeChangeButton(int mode) {
    SaveData::SetUpGameMode.Set(mode);
    SetGameMode(mode);
    choices->Refresh();
}

void OnlineTaikyokuSetUpManager::EnterFriendRoom(const QString& key) {
    if (key.size() < kShortestKey) return;
    // Both are set before the call below, since matching can start within it.
    LobbyLink::FriendMode = true;
    LobbyLink::FriendPassword = key;
    setUpManager->FindInternetMatch(false);
}

void OnlineTaikyokuSetUpManager::FriendCancel() { LobbyLink::FriendReset(); }

void OnlineTaikyokuSetUpManager::Title() { SceneChanger::SceneChangeStart("Title"); }

REGISTER_QML_TYPE(OnlineTaikyokuSetUpManager)
#include "moc_online_taikyoku_set_up_manager.cpp"
