/*
 * Fills the player's page from the stored save data and turns its buttons into scene changes or
 * edits of that data. Initialize() copies name, rank, rate, wins, streak, battle log and avatar
 * into the views. The views are not bound to the store, so a method here that changes the name or
 * the avatar calls Initialize() again afterwards.
 */
#include "screens/my_page/my_page_manager.h"

#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "rewards/avatar/avatar_manager.h"

void MyPageManager::Initialize() {
    const int games = SaveData::OnlineCountAll.Get(), wins = SaveData::OnlineWins();
    userNameText->SetText(SaveData::UserName.Get());
    userRankText->SetText(PlayerProfile::RankText(SaveData::OnlineRank.Get()));
    userRateText->SetText(PlayerProfile::RateText(SaveData::OnlineRate.Get()));
    userBattleWinCountText->SetText(PlayerProfile::GamesText(games, wins));
    userWinParcentText->SetText(PlayerProfile::WinShareText(games, wins));
    userWinConsectiveText->SetText(PlayerProfile::StreakText(SaveData::OnlineWinConsective.Get()));
    playHistory->Show(SaveData::OnlineBattleLog.Get());
    avatarItem->ShowOwn();
    avatarItemChange->ShowOwn();
}

void MyPageManager::TitleButton() { SceneChanger::SceneChangeStart("Title"); }
void MyPageManager::RecordSceneButton() { SceneChanger::SceneChangeStart("Record"); }
void MyPageManager::AvatarChangeSceneButton() { SceneChanger::SceneChangeStart("AvatarChange"); }
void MyPageManager::AvatarShopSceneButton() { SceneChanger::SceneChangeStart("AvatarShop"); }

// Redraws only when the random avatar was saved; after a failed save the page goes on showing the
// stored one.
void MyPageManager::AvatarRandomChangeButton() {
    if (AvatarManager::AvatarDataSave(AvatarData::Random())) Initialize();
}

void MyPageManager::OpenNameDialog() {
    registerInputField->SetText(SaveData::UserName.Get());
    registerNameDialog->SetActive(true);
}

void MyPageManager::NameRegistration() {
    if (!PlayerProfile::StoreName(registerInputField->Text())) return;
    registerNameDialog->SetActive(false);
    Initialize();
    // Comes after StoreName() has accepted the name, so a refused name never gets as far as the
    // rankings.
    PlayerProfile::RenameInRankings();
}

REGISTER_QML_TYPE(MyPageManager)
#include "moc_my_page_manager.cpp"
