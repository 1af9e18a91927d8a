/*
 * Turns a player's record into the texts, badge, game history and avatar of a card. Initialize
 * fills everything in one pass; ShowRank is separate so that the rank alone can be changed later,
 * as the result page does once its rating has finished moving.
 */
#include "online/profile/online_vs_profile.h"

#include "app/l10n/language.h"
#include "app/shell/player_profile.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "platform/string_extensions.h"
#include "rewards/avatar/avatar_manager.h"
#include "tables/avatar_master.h"
#include "tables/senkei_data.h"

void OnlineVsProfile::Initialize(const OnlineDto& dto, int oldRank) {
    SetUserNameText(StringExtensions::OneLine(dto.name));
    // Only -1 means that no old rank was given; 0 is shown as a rank like any other.
    ShowRank(oldRank == -1 ? dto.rank : oldRank);
    SetUserRateText(PlayerProfile::RateText(dto.rate));
    SetUserBattleWinCountText(PlayerProfile::GamesText(dto.count_all, dto.count_win));
    SetUserWinParcentText(PlayerProfile::WinShareText(dto.count_all, dto.count_win));
    SetUserWinConsectiveText(PlayerProfile::StreakText(dto.win_consective));
    SetTacticsText(SenkeiData::Name(dto.tactics, Language::NowLanguage));
    if (playHistory) playHistory->Show(dto.log_battle);

    // Name and icon must both match for the card to count as the player's own. Only then does the
    // saved sex type choose the avatar; for anyone else it is loaded as male.
    const bool isOwn =
        dto.name == SaveData::UserName.Get() && dto.icon == AvatarManager::OwnAvatar().ToString();
    const int sexType = isOwn ? SaveData::OnlineIconSexType.Get() : AvatarMaster::kMale;
    avatarItem->Initialize(AvatarManager::AvatarLoad(dto.icon, sexType), !decorated, !decorated);
}

void OnlineVsProfile::ShowRank(int rank) {
    SetUserRankText(PlayerProfile::RankText(rank));
    if (customRank) customRank->Initialize(MyPageData::RankAt(rank));
}

REGISTER_QML_TYPE(OnlineVsProfile)
#include "moc_online_vs_profile.cpp"
