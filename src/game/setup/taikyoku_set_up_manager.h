#pragma once

#include "persistence/storage/save_data.h"

// The saved choices for the next game on this device.
struct TaikyokuSetUpManager {
    static constexpr int kTwoPersons = -1;

    // 1 when the computer plays Black.
    static constexpr const auto& senteType = SaveData::senteTypeOriginal;
    // 0 to 15, or kTwoPersons.
    static constexpr const auto& cpuLevel = SaveData::cpuLevelOriginal;
    // 1 between two persons.
    static constexpr const auto& battleType = SaveData::battleTypeOriginal;
    static constexpr const auto& SaveTeaiConfig = SaveData::TeaiSetting;

    static QStringList TeaiNames();
    // Writes the two players of these choices into GameSetting, where the game screen reads them.
    static void BattleSetUp();
    // Changes to the game, with the saved handicap.
    static void NormalGameStart();
};
