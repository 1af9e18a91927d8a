#include "app/shell/game_setting.h"
#include "persistence/storage/save_data.h"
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
                       // Only 1 turns a switch on; a number that names no background shows the first.
                       Preferences::SetInt("NoticeDivineSave", 2);
                       Preferences::SetInt("soundBGM", 2);
                       Preferences::SetInt("BGConfSave", 3);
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
    for (const char* off : {"fortuneNotice", "music"}) {
        EXPECT_FALSE(player.Find(off)->property("isOn").toBool()) << off;
    }
    EXPECT_FALSE(SaveData::NoticeDivine.Get() == 1) << "the reminders read the switch as the screen shows it";
    EXPECT_EQ(player.Find("backgrounds")->property("value").toInt(), 0);
    EXPECT_TRUE(player.log.Holds("背景セーブデータがないので0番を設定"));
    player.Screenshot("damaged");
    // Down to the backgrounds, and to the notifications.
    player.Drag({540, 1700}, {540, 900}, 1.5);
    player.Screenshot("damagedMiddle");
    for (int drag = 0; drag < 2; ++drag) player.Drag({540, 1700}, {540, 200});
    player.Screenshot("damagedBelow");
}

IN_EVERY_LANGUAGE(DamagedSettings);

}  // namespace
