/*
 * Loads a QML scene of light effects and checks, by waiting and then reading item properties, how
 * the driven values rise, repeat, fade and stop, and how the light closes. The fixture holds the
 * Player, so each test starts with a scene of its own, and the waits within a test add up.
 */
#include "rewards/densho/densho_effects.h"

#include "persistence/storage/save_data.h"
#include "tests/support/player.h"

namespace {

struct DenshoEffects : testing::Test {
    double ValueOf(const QString& item, const char* name) {
        return player.Find(item)->property(name).toDouble();
    }

    Player player{{.scene = "rewards/densho/DenshoEffects.qml"}};
};

TEST_F(DenshoEffects, TheDriversRiseOverTheirTimesAndRestAtTheirEnds) {
    // The expected value is a float widened to double; a plain 0.8 would not compare equal to it.
    EXPECT_EQ(ValueOf("looping", "_MaxRate"), 0.8f);
    player.Wait(0.5);
    EXPECT_NEAR(ValueOf("timed", "_TimeRate"), 0.5, 0.02);
    // Half of a one-second rise to 0.8 gives 0.4.
    EXPECT_NEAR(ValueOf("looping", "_Rate"), 0.4, 0.02);
    EXPECT_NEAR(ValueOf("fading", "_Rate"), 0.16, 0.02);
    // This makes 1.05 seconds in all, just past the end of the rise, so the looping rate is back
    // near 0.05 * 0.8 = 0.04.
    player.Wait(0.55);
    EXPECT_EQ(ValueOf("timed", "_TimeRate"), 1);
    EXPECT_LT(ValueOf("looping", "_Rate"), 0.1) << "the rise starts again from the bottom";
    EXPECT_EQ(ValueOf("looping", "_FadeOutRate"), -1) << "a looping light never fades";
    EXPECT_NEAR(ValueOf("fading", "_FadeOutRate"), 0.05, 0.03);
    EXPECT_EQ(ValueOf("fading", "_Rate"), 0.8f);

    // The rise never gives -1, so any write after its end would show.
    player.Find("timed")->setProperty("_TimeRate", -1);
    player.Wait(1);
    EXPECT_EQ(ValueOf("timed", "_TimeRate"), -1) << "nothing is written after the end";
    player.Find<TimeRate>("timeRate")->Reset();
    player.Wait(0.25);
    EXPECT_NEAR(ValueOf("timed", "_TimeRate"), 0.25, 0.02);
}

TEST_F(DenshoEffects, TheLightClosesWithTheCountLeftAndTheToolsPlayTheirCopies) {
    SaveData::Densho.Set(3);
    player.Find<DebugDenUseingBG>("toggle")->ActiveChange();
    EXPECT_TRUE(player.Sees("denshoLight"));
    player.Find<DenUseingBG>("denshoLight")->Close();
    player.Wait(0.1);
    EXPECT_FALSE(player.Sees("denshoLight"));
    EXPECT_EQ(player.TextOf("denshoClosing/count"), "x3");
    player.Wait(1.3);
    EXPECT_FALSE(player.Sees("denshoClosing"));

    player.Find<DebugDenshoEf>("copier")->DebugCreate();
    const QQuickItem* copy = player.Find("copy");
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(std::pair(copy->position(), copy->scale()), std::pair(QPointF(100, 200), 0.5));
}

}  // namespace
