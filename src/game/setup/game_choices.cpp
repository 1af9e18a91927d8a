/*
 * Fills the choice controls from the saved settings and writes a changed control back to them.
 * Each handler wraps its new value in a lambda for Keep, which commits it and then calls Refresh,
 * so the controls end up showing what is stored and not merely what was picked.
 */
#include "game/setup/game_choices.h"

#include "app/shell/kept.h"
#include "app/shell/shogi_singleton.h"
#include "game/setup/taikyoku_set_up_manager.h"

using Saved = TaikyokuSetUpManager;

void GameChoices::Refresh() {
    // Comes first because it also rewrites battleType, which the side's cover below depends on.
    Saved::BattleSetUp();
    cpuLevelDd->SetOptions(ShogiSingleton::PlayerStrings());
    // Entry 0 stands for the stored -1, two persons, so a level is shown one higher than it is
    // stored: level 3 selects entry 4.
    cpuLevelDd->SetValue(std::clamp(Saved::cpuLevel.Get(), -1, ShogiSingleton::CpuLevelMax - 2) + 1);
    senteTypeButtonCover->SetValue(Saved::senteType.Get() != 0);

    cpuTeaiDropdown->SetOptions(Saved::TeaiNames());
    cpuTeaiDropdown->SetValue(GameSetting::SavedTeai());
    SetHandicapped(GameSetting::SavedTeai() != Kyokumen::TEAI_0_HIRATE);

    SetCpuCover(SaveData::SetUpGameMode.Get() == 1);
    // Reads back the cover set just above, so the two calls must keep this order.
    SetTebanCover(CpuCover() || Saved::battleType.Get() == 1);
    emit refreshed();
}

// A choice shows once it is kept; one that could not be shows the stored choice again, beside the dialog.
void GameChoices::Keep(const std::function<void()>& choice) {
    (void)Kept::Commit(
        [&] {
            choice();
            Saved::BattleSetUp();
        },
        "kept.tryAgain");
    Refresh();
}

void GameChoices::CPUlevelChenge() {
    Keep([level = cpuLevelDd->Value() - 1] { Saved::cpuLevel.Set(level); });
}

void GameChoices::SenteTypeChenge(int index) {
    Keep([index] { Saved::senteType.Set(index); });
}

void GameChoices::SenteTypeChengeNew() { SenteTypeChenge(Saved::senteType.Get() == 1 ? 0 : 1); }

void GameChoices::CpuTeaiDropdownChange() {
    Keep([teai = cpuTeaiDropdown->Value()] { Saved::SaveTeaiConfig.Set(teai); });
}

REGISTER_QML_TYPE(GameChoices)
#include "moc_game_choices.cpp"
