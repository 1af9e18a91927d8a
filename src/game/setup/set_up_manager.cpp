/*
 * Takes a press of the start button to a local game or through the gate to online play.
 * StartOnline settles whether a sign-in is needed, FindInternetMatch tests the network and lets
 * Refusal name a blocking dialog, and StartMatching runs the action held in LobbyLink. Registering
 * a name and signing in are detours that lead back into this path, so the checks run again after
 * them.
 */
#include "game/setup/set_up_manager.h"

#include "app/l10n/localization.h"
#include "app/shell/game_setting.h"
#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "game/setup/lobby_link.h"
#include "game/setup/social_binding.h"
#include "game/setup/taikyoku_set_up_manager.h"
#include "platform/http.h"
#include "services/device/social_manager.h"

namespace {

void StartMatching() {
    if (LobbyLink::findInternetMatch) LobbyLink::findInternetMatch();
}

}  // namespace

void SetUpManager::Awake() {
    Instance = this;
    // Drops the handicap that NormalGameStart may have set for an earlier game.
    Kyokumen::SetTeaiStatus(false, Kyokumen::TEAI_0_HIRATE);
}

void SetUpManager::GameStartButton() {
    // The stored tab counts only where SetUpSelection is set; without it the game is a local one.
    SaveData::SetUpSelection&& SaveData::SetUpGameMode.Get() != 0 ? StartOnline() : NormalGameStart();
}

void SetUpManager::NormalGameStart() { TaikyokuSetUpManager::NormalGameStart(); }

void SetUpManager::StartOnline() {
    if (direct) return FindInternetMatch(false);
    if (!LobbyLink::FriendMode && !SocialManager::IsSignIn()) return socialSignInDialog->Open();
    // A friend match passes false and so goes without the account binding; an ordinary one asks
    // for it.
    FindInternetMatch(!LobbyLink::FriendMode);
}

bool SetUpManager::IsOnlineClosed() {
    // An empty GenerateId counts as closed too, and so leads to the maintenance dialog.
    return SaveData::OnlineMaintenance.Get() == 1 || SaveData::GenerateId.Get().isEmpty();
}

bool SetUpManager::IsVersionTooOld() {
    return SaveData::OnlineLocalVersion < SaveData::OnlineServerVersion.Get();
}

// The order decides which dialog shows when several reasons apply. The name comes last, so it is
// asked for only when nothing else stands in the way.
SceneObject* SetUpManager::Refusal() const {
    if (LobbyLink::disconnectLockJudge && LobbyLink::disconnectLockJudge()) return onlinePenaltyDialog;
    if (IsOnlineClosed()) return maintenanceDialog;
    if (IsVersionTooOld()) return updateDialog;
    if (SaveData::UserName.Get().isEmpty()) return registerNameDialog;
    return nullptr;
}

void SetUpManager::FindInternetMatch(bool signIn) {
    if (!direct && !Http::IsReachable()) return ErrorCodeManager::OpenDialog(E14, SaveData::GenerateId.Get());
    if (SceneObject* dialog = Refusal()) return dialog->SetActive(true);
    if (!signIn || !SocialManager::IsActive()) return StartMatching();
    // The reply can arrive after the screen has closed, hence WhileAlive. No failure callback is
    // needed, as the binding opens the error dialog itself.
    BindSocialAccount(WhileAlive([this](const UserSocialDto& account) {
                          if (Admits(account)) StartMatching();
                      }),
                      {});
}

void SetUpManager::NameRegistration() {
    if (!PlayerProfile::StoreName(registerInputField->Text())) return;
    registerNameDialog->SetActive(false);
    StartOnline();
}

void SetUpManager::SocialSignIn() {
    BindSocialAccount(WhileAlive([this](const UserSocialDto& account) {
                          socialSignInDialog->Close();
                          // False, because the account has just been bound and true could bind it
                          // a second time.
                          if (Admits(account)) FindInternetMatch(false);
                      }),
                      WhileAlive([this](ErrorCode) { socialSignInDialog->Close(); }));
}

bool SetUpManager::Admits(const UserSocialDto& account) {
    // Barring takes both: ng at 1 and a message to show.
    const bool barred = account.ng == 1 && !account.ng_message.isEmpty();
    if (barred) SetNGUserDialog(account.ng_message, account.GetNGDatetime());
    return !barred;
}

void SetUpManager::SetNGUserDialog(const QString& ngMessage, DateTime ngDateTime) {
    ngUserMessageText->SetText(ngMessage);
    ngUserDateTimeText->SetText(Localization::GetText(693) + "\n" +
                                DateTimeExtensions::ToPattern(ngDateTime));
    ngUserDialog->SetActive(true);
}

void SetUpManager::MyPageButton() { SceneChanger::SceneChangeStart("MyPage"); }

REGISTER_QML_TYPE(SetUpManager)
#include "moc_set_up_manager.cpp"
