#include "game/setup/game_choices.h"

#include "app/shell/shogi_singleton.h"
#include "game/setup/taikyoku_set_up_manager.h"

using Saved = TaikyokuSetUpManager;

void GameChoices::Refresh() {
    Saved::BattleSetUp();
    cpuLevelDd->SetOptions(ShogiSingleton::PlayerStrings());
    cpuLevelDd->SetValue(std::clamp(Saved::cpuLevel.Get(), -1, ShogiSingleton::CpuLevelMax - 2) + 1);
    senteTypeButtonCover->SetValue(Saved::senteType.Get() != 0);

    cpuTeaiDropdown->SetOptions(Saved::TeaiNames());
    cpuTeaiDropdown->SetValue(GameSetting::SavedTeai());
    SetHandicapped(GameSetting::SavedTeai() != Kyokumen::TEAI_0_HIRATE);

    SetCpuCover(SaveData::SetUpGameMode.Get() == 1);
    SetTebanCover(CpuCover() || Saved::battleType.Get() == 1);
    emit refreshed();
}

void GameChoices::CPUlevelChenge() {
    Saved::cpuLevel.Set(cpuLevelDd->Value() - 1);
    Refresh();
}

void GameChoices::SenteTypeChenge(int index) {
    Saved::senteType.Set(index);
    Refresh();
}

void GameChoices::SenteTypeChengeNew() { SenteTypeChenge(Saved::senteType.Get() == 1 ? 0 : 1); }

void GameChoices::CpuTeaiDropdownChange() {
    Saved::SaveTeaiConfig.Set(cpuTeaiDropdown->Value());
    Refresh();
}

REGISTER_QML_TYPE(GameChoices)
#include "moc_game_choices.cpp"
