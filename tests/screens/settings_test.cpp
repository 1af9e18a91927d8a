#include <QJsonDocument>
#include <QJsonObject>

#include "app/l10n/language.h"
#include "app/shell/game_setting.h"
#include "persistence/storage/save_data.h"
#include "platform/profile.h"
#include "tests/support/player.h"

namespace {

// Writes `numbers` into the int section of the store's file, as a hand that damages it does, and opens the
// store again from it.
void WriteIntoTheFile(const QJsonObject& numbers) {
    ASSERT_TRUE(Preferences::Flush());
    const QString path = Profile::Folder() + "/preferences.json";
    QFile file(path);
    QJsonObject sections =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    file.close();
    QJsonObject ints = sections["int"].toObject();
    for (auto number = numbers.begin(); number != numbers.end(); ++number) ints.insert(number.key(), *number);
    sections.insert("int", ints);
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(QJsonDocument(sections).toJson());
    file.close();
    Preferences::Open(path);
}

using DamagedSettings = LanguageTest;

// Each choice shows the value that is in force, whatever the store holds.
TEST_P(DamagedSettings, ShowTheValueInForce) {
    Player player({.locale = GetParam(), .scene = "Setting", .prepare = [] {
                       // Only 1 turns a switch on; a number that names no background shows the first;
                       // Chinese piece labels are drawn in letters.
                       WriteIntoTheFile({{"hintAILevel", 99},
                                         {"kentouAILevel", -5},
                                         {"moveSpeed", 5},
                                         {"goAbleMark", 7},
                                         {"DailyTsumeSettingSave", 9},
                                         {"NoticeDivineSave", 2},
                                         {"soundBGM", 2},
                                         {"BGConfSave", 3},
                                         {"KomaLanguageKeySave", 2}});
                       Language::SetKomaLanguage();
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
          Case{"daily", 0}, Case{"pieces", 1}}) {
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

// A stored background that names none, below the first-run marks or past the last, is no first run: the
// title opens without its pages, on the first background, and the stored number stays.
TEST_P(DamagedSettings, ABackgroundThatNamesNoneShowsTheFirstOnTheTitle) {
    for (const int stored : {-5, 3}) {
        Player player({.locale = GetParam(), .scene = "Title", .prepare = [&] {
                           WriteIntoTheFile({{"BGConfSave", stored}});
                       }});
        player.Wait(0.5);
        EXPECT_FALSE(player.Sees("firstRun")) << stored;
        EXPECT_TRUE(player.Sees("backdrop0")) << stored;
        EXPECT_FALSE(player.Sees("backdrop1") || player.Sees("backdrop2")) << stored;
        EXPECT_EQ(SaveData::BGConf.Get(), stored);
        if (stored < 0) player.Screenshot("damagedBackground");
    }
}

IN_EVERY_LANGUAGE(DamagedSettings);

}  // namespace

namespace {

// Each change on a disk that has filled applies nothing, says why, and leaves its control as stored; once
// there is room the same tap stores and applies it.
TEST(Settings, AChangeThatCannotBeKeptAppliesNothing) {
    Player player({.scene = "Setting"});
    player.Wait(0.5);
    struct Change {
        const char* tap;
        std::function<bool()> applied;
        const char* control;
        const char* property;
    };
    const Change changes[]{
        {"music", [&] { return !player.music.isEmpty() && player.music.last().isEmpty(); }, "music", "isOn"},
        {"language/choice1", [] { return Language::NowLanguage == 1; }, "language", "value"},
        {"pieces/choice1", [] { return Language::KomaLanguage != 0; }, "pieces", "value"},
    };
    for (const Change& change : changes) {
        const QVariant shown = player.Find(change.control)->property(change.property);
        {
            const FullDisk full;
            player.Tap(change.tap);
            player.WaitFor("notStored");
        }
        EXPECT_FALSE(change.applied()) << change.tap;
        EXPECT_EQ(player.Find(change.control)->property(change.property), shown) << change.tap;
        player.Tap("notStored/ok");
        player.Tap(change.tap);
        EXPECT_TRUE(change.applied()) << change.tap;
        EXPECT_FALSE(player.Sees("notStored")) << change.tap;
    }
    Preferences::Close();
    Preferences::Open(Profile::Folder() + "/preferences.json");
    EXPECT_EQ(GameSetting::soundBGM.Get(), false);
    EXPECT_EQ(SaveData::LanguageKey.Get(), 1);
    EXPECT_EQ(SaveData::KomaLanguageKey.Get(), 1);
}

}  // namespace
