#include "app/shell/game_setting.h"
#include "tests/support/player.h"

namespace {

using DamagedSettings = LanguageTest;

// Each choice shows the value that is in force, whatever the store holds.
TEST_P(DamagedSettings, ShowTheValueInForce) {
    Player player({.locale = GetParam(), .scene = "Setting", .prepare = [] {
                       Preferences::SetInt("hintAILevel", 99);
                       Preferences::SetInt("kentouAILevel", -5);
                       Preferences::SetInt("moveSpeed", 5);
                       Preferences::SetInt("goAbleMark", 7);
                       Preferences::SetInt("DailyTsumeSettingSave", 9);
                   }});
    player.Wait(0.5);
    struct Case {
        const char* item;
        int inForce;
    };
    for (const auto& [item, inForce] :
         {Case{"hintLevel", GameSetting::hintAILevel.Get()},
          Case{"analysisLevel", GameSetting::kentouAILevel.Get()},
          Case{"speed", GameSetting::moveSpeed.Get()}, Case{"markStyle", GameSetting::GoAbleMarkInForce()},
          Case{"daily", 0}}) {
        QQuickItem* choice = player.Find(item);
        EXPECT_EQ(choice->property("value").toInt(), inForce) << item;
        EXPECT_LT(inForce, choice->property("options").toStringList().size()) << item;
        EXPECT_GE(inForce, 0) << item;
    }
    // A daily difficulty that the run does not have is not chosen, and is asked for again.
    EXPECT_EQ(SaveData::DailyTsumeSetting.Get(), -1);
    player.Screenshot("damaged");
}

IN_EVERY_LANGUAGE(DamagedSettings);

}  // namespace
