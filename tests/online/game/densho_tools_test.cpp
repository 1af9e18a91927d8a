/*
 * Plays an online game in debug mode, once per language, and works the densho's light and arrival
 * from the developer's dialog, checking what the player then sees.
 */
#include "persistence/storage/save_data.h"
#include "tests/support/online_match.h"

namespace {

// The developer's controls of the online game reach the densho's effects.
struct DenshoForDevelopers : testing::TestWithParam<const char*>, OnlineMatch {
    DenshoForDevelopers() : OnlineMatch(AtTheTitleAs("aoi", GetParam())) {
        SaveData::DebugMode = true;
        Start();
    }
};

TEST_P(DenshoForDevelopers, TheyTurnItsLightOnAndOffAndPlayItsArrival) {
    player.Tap("debug/more");
    // One switch does both, so the light must be off at the start.
    for (const bool lit : {true, false}) {
        player.Tap("statisticsDialog/lightSwitch");
        EXPECT_EQ(player.Sees("denshoLight"), lit);
    }
    player.Tap("statisticsDialog/arrival");
    EXPECT_TRUE(player.Sees("denshoEffectCopy"));
    player.Wait(0.5);
    player.Screenshot("denshoEffect");
    // The copy has to be gone about 2 s after the tap.
    player.Wait(1.5);
    EXPECT_FALSE(player.Sees("denshoEffectCopy"));
    player.Tap("debug/more");
    player.Screenshot("developerTools");
}

IN_EVERY_LANGUAGE(DenshoForDevelopers);

}  // namespace
