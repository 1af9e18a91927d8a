/*
 * Shows the saved handicap and the last opponent's name, and starts a game from the stored set-up.
 * A change of the dropdown is stored at once, so NormalGameStart() passes no choice along and
 * relies on BattleSetUp() having run first.
 */
#include "screens/title/quick_start.h"

#include "app/shell/shogi_singleton.h"
#include "game/setup/taikyoku_set_up_manager.h"

void QuickStart::CpuTeaiDropdownInit() {
    cpuTeaiDropdown->SetOptions(TaikyokuSetUpManager::TeaiNames());
    cpuTeaiDropdown->SetValue(GameSetting::SavedTeai());
    SetOpponent(ShogiSingleton::PlayerName(TaikyokuSetUpManager::cpuLevel.Get()));
}

void QuickStart::CpuTeaiDropdownChange() {
    TaikyokuSetUpManager::SaveTeaiConfig.Set(cpuTeaiDropdown->Value());
}

void QuickStart::NormalGameStart() {
    // The stored players are two computers until the lobby has been opened once.
    TaikyokuSetUpManager::BattleSetUp();
    TaikyokuSetUpManager::NormalGameStart();
}

REGISTER_QML_TYPE(QuickStart)
#include "moc_quick_start.cpp"
