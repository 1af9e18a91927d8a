/*
 * Puts computed reads in front of stored settings: the two player settings ask the online state at
 * each read, while their setters write to the store whatever that state is.
 */
#include "app/shell/game_setting.h"

#include "platform/log.h"

namespace {

constexpr int kPerson = -1;
constexpr int kHighestLevel = 15;

const BoundedPreference kHintsOff{"alwaysHint", 0, SaveData::kSwitch};

// Lowers a stored level above 15 to 15 and writes it back, so 20 reads as 15 now and later.
int WaitingLevel() {
    if (SaveData::OnlineWaintingLevel.Get() >= kHighestLevel) {
        SaveData::OnlineWaintingLevel.Set(kHighestLevel);
        Log::Error("配列外参照になるのを修正");
    }
    return SaveData::OnlineWaintingLevel.Get();
}

}  // namespace

const ComputedPreference<bool> TacticsGameSetting::alwaysHint{[] { return kHintsOff.Get() == 0; },
                                                              [](const bool& on) { kHintsOff.Set(!on); }};

const ComputedPreference<int> GameSetting::firstPlayer{
    [] { return isWaiting() || isMatching() ? kPerson : SaveData::firstPlayerGS.Get(); },
    [](const int& player) { SaveData::firstPlayerGS.Set(player); }};

const ComputedPreference<int> GameSetting::laterPlayer{
    [] {
        // Waiting is tested first: with both callbacks true this reads as a level, not -1.
        if (isWaiting()) return WaitingLevel();
        return isMatching() ? kPerson : SaveData::laterPlayerGS.Get();
    },
    [](const int& player) { SaveData::laterPlayerGS.Set(player); }};

Kyokumen::TeaiName GameSetting::SavedTeai() {
    const int saved = SaveData::TeaiSetting.Get();
    return saved >= 0 && saved < Kyokumen::kTeaiCount ? Kyokumen::TeaiName(saved) : Kyokumen::TEAI_0_HIRATE;
}
