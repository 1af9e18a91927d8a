#include "game/setup/taikyoku_set_up_manager.h"

#include "app/shell/game_setting.h"

Kyokumen::TeaiName TaikyokuSetUpManager::SavedTeai() {
    const int teai = SaveTeaiConfig.Get();
    return teai >= 0 && teai < Kyokumen::kTeaiCount ? Kyokumen::TeaiName(teai) : Kyokumen::TEAI_0_HIRATE;
}

void TaikyokuSetUpManager::BattleSetUp() {
    constexpr int kPerson = -1;
    const int opponent = std::max(cpuLevel.Get(), kPerson);
    battleType.Set(opponent == kPerson);
    const bool opponentIsBlack = senteType.Get() != 0;
    GameSetting::firstPlayer.Set(opponentIsBlack ? opponent : kPerson);
    GameSetting::laterPlayer.Set(opponentIsBlack ? kPerson : opponent);
}
