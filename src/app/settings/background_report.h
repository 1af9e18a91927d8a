#pragma once

#include "persistence/webapi/game_history_api.h"

// Tells the server which background the player has chosen.
namespace BackgroundReport {

// What SaveData::BGConf holds besides a background.
inline constexpr int kNotChosen = -2;
inline constexpr int kSkipped = -1;

inline constexpr int kSetType = 1;
enum Spot { kFirstRunPages = 1, kSettingsScreen = 2 };

inline void FirstChoice(int background) {
    BM::GameHistory::InsertUserSetting(kSetType, background, kFirstRunPages);
}
inline void Changed(int background) {
    BM::GameHistory::UpdateUserSetting(kSetType, background, kSettingsScreen);
}

}  // namespace BackgroundReport
