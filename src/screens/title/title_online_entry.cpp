/*
 * Links the title to online play. On opening, it takes up a forced start, lets its followers
 * prompt, resets the friend link and initializes the online manager, which is told whether the
 * start was forced. The button uses the same gate, or opens the setup scene on its online tab when
 * the server's setting is 1.
 */
#include "screens/title/title_online_entry.h"

#include "app/shell/scene_changer.h"
#include "game/setup/online_taikyoku_set_up_manager.h"
#include "online/controller/online_manager.h"
#include "online/lobby/online_induction_dialog.h"
#include "online/results/resume_sequence.h"
#include "persistence/storage/server_save.h"
#include "platform/log.h"

void TitleOnlineEntry::OnTitleOpened() {
    // An accepted invitation is checked first, and the matching that it starts outlives the closing below.
    const bool forced = std::exchange(OnlineInductionDialog::OnlineForceStart, false);
    if (forced) gate->StartOnline();
    if (!ResumeSequence::SequenceActive) emit mayPrompt();
    LobbyLink::FriendReset();
    // A standard exception from here is logged and goes no further, so the title's opening carries
    // on.
    try {
        OnlineManager::Instance->Initialize(forced);
    } catch (const std::exception& error) {
        Log::Error(QString("オンライン初期化失敗: %1").arg(error.what()));
    }
}

void TitleOnlineEntry::OnlineGameStartButton() {
    if (ServerSave::TitleGameButtonType.Get() != 1) return gate->StartOnline();
    OnlineTaikyokuSetUpManager::TitleGameModeType = OnlineTaikyokuSetUpManager::OnlineTab;
    SceneChanger::SceneChangeStart("NormalTikyokuSetup");
}

REGISTER_QML_TYPE(TitleOnlineEntry)
#include "moc_title_online_entry.cpp"
