/*
 * Turns the saved level and side into the two players of GameSetting, and starts the local game.
 */
#include "game/setup/taikyoku_set_up_manager.h"

#include "app/shell/game_setting.h"
#include "app/shell/scene_changer.h"

QStringList TaikyokuSetUpManager::TeaiNames() {
    QStringList names;
    for (const std::string& name : Kyokumen::TeaiString) names << QString::fromStdString(name);
    return names;
}

// Level 5 with senteType 1 gives firstPlayer 5 and laterPlayer -1. At level -1 both are persons,
// whatever side is stored, and a lower value counts as -1.
void TaikyokuSetUpManager::BattleSetUp() {
    constexpr int kPerson = -1;
    const int opponent = std::max(cpuLevel.Get(), kPerson);
    battleType.Set(opponent == kPerson);
    const bool opponentIsBlack = senteType.Get() != 0;
    GameSetting::firstPlayer.Set(opponentIsBlack ? opponent : kPerson);
    GameSetting::laterPlayer.Set(opponentIsBlack ? kPerson : opponent);
}

void TaikyokuSetUpManager::NormalGameStart() {
    Kyokumen::SetTeaiStatus(true, GameSetting::SavedTeai());
    GameSetting::shidouMode = false;
    SceneChanger::SceneChangeStart("NormalGame", SceneChanger::kGameFade);
}
