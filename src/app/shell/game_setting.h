#pragma once

#include <optional>

#include "persistence/storage/save_data.h"
#include "platform/run_long.h"
#include "rules/kyokumen.h"

struct TacticsGameSetting {
    // Show the hint at every turn. It is stored inverted, so that it is on by default.
    static const ComputedPreference<bool> alwaysHint;
    // The computer's opening style, an index of ShogiSingleton::cpuTacticsStrings.
    static inline const BoundedPreference cpuTactics{"cpuTactics", 0, SaveData::kCount};
};

// The player's settings. Each reads and writes the preference store at once, so a change is in force
// everywhere.
struct GameSetting {
    // Who plays Black and White: -1 a person, 0 the beginner level, 1 to 15 the levels. During online play
    // they read as the online game needs them, whatever is stored.
    static const ComputedPreference<int> firstPlayer;
    static const ComputedPreference<int> laterPlayer;
    // Online play sets these: the player waits for an opponent; the player has been matched.
    static inline std::function<bool()> isWaiting = [] { return false; };
    static inline std::function<bool()> isMatching = [] { return false; };

    // Positions in the list of level names.
    static constexpr const auto& hintAILevel = SaveData::hintAILevelGS;
    static constexpr const auto& kentouAILevel = SaveData::kentouAILevelGS;
    static constexpr const auto& kaisetsuAILevel = SaveData::kaisetsuAILevelGS;

    // Whether the squares that a selected piece can reach are marked, and in which of the styles.
    static inline const Preference<bool> movesMark = SaveData::movesMarkGS.AsSwitch();
    static constexpr const auto& goAbleMark = SaveData::goAbleMarkGS;
    // A style that a screen imposes for as long as it is open; the stored one is left alone.
    static inline std::optional<int> imposedGoAbleMark;
    static int GoAbleMarkInForce() { return imposedGoAbleMark.value_or(goAbleMark.Get()); }
    // 0 is fast.
    static constexpr const auto& moveSpeed = SaveData::moveSpeedGS;
    static inline const Preference<bool> notSleep = SaveData::notSleepGS.AsSwitch();
    static inline const Preference<bool> outeLinePrint = SaveData::outeLinePrintGS.AsSwitch();
    static inline const Preference<bool> soundBGM = SaveData::soundBGMGS.AsSwitch();
    // All sound effects, not only the pieces'.
    static inline const Preference<bool> soundKoma = SaveData::soundKomaGS.AsSwitch();
    static inline const Preference<bool> situationGauge = SaveData::situationGageGS.AsSwitch();

    // The handicap last chosen; an even game when the stored number is none.
    static Kyokumen::TeaiName SavedTeai();

    // For the run only.
    static inline TacticsGameSetting tacticsGameSetting;
    static inline bool shidouMode = false;
    static inline const RunLong fresh{imposedGoAbleMark, tacticsGameSetting, shidouMode};
};
