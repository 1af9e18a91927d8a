/*
 * Takes pictures of the first-run pages, title, settings, questions and error dialog in each
 * language, and checks how the title opens on a damaged store. The first walk has no expectations
 * of its own and relies on each tap finding its control, so its steps must stay in order. The
 * second writes a broken preferences file before the player starts and then follows the notice
 * through a reopening of the title.
 */
#include <QDir>

#include "app/shell/error_code_manager.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/file_extensions.h"
#include "platform/views/scroll_list_view.h"
#include "tests/support/player.h"

namespace {

using ShellLook = LanguageTest;

TEST_P(ShellLook, FirstRunTitleAndSettings) {
    Player player(
        {.locale = GetParam(), .prepare = [] { ServerSave::RankingUseSetting.Set(1); }, .firstRun = true});
    player.WaitForScene("Title");
    // Each page is pictured before it is left. The tap on the fourth page ends the first run, so
    // the next picture is of the bare title.
    for (const char* page : {"welcome", "targets", "arrows", "background"}) {
        player.Screenshot(QString("first-") + page);
        player.Tap("firstRun/next");
    }
    player.Screenshot();
    player.PressBack();
    player.Screenshot("quit");
    // The quit dialog is answered with no, which returns to the title where the settings button
    // is.
    player.Tap("quitDialog/no");

    player.Tap("settings");
    player.WaitForScene("Setting");
    player.Screenshot();
    player.Tap("backgrounds/choice1");
    player.Screenshot("middle");
    // Position 0 is the bottom of the list.
    player.Find<ScrollListView>("list")->SetVerticalNormalizedPosition(0);
    player.Screenshot("end");
    player.Tap("backgrounds/choice2");
    player.Tap("faq");
    // The heading has to be unfolded before the question under it can be tapped.
    player.Tap("q5/heading");
    player.Tap("q5_4_1/question");
    player.Screenshot("faq");
    // The dialog is opened directly, so no real failure has to be staged for its picture.
    ErrorCodeManager::OpenDialog(E14, "");
    player.Screenshot("error");
}

IN_EVERY_LANGUAGE(ShellLook);

// A store with one byte that breaks its syntax keeps what stands whole: the title opens on the player's own
// progress, with no first-run pages, and says once that the data was damaged and where the rest was kept.
using DamagedStoreLook = LanguageTest;

TEST_P(DamagedStoreLook, KeepsWhatReadsAndTheTitleSaysWhereTheRestIs) {
    const QTemporaryDir folder;
    // JSON allows no leading zero, so 07 is the byte that breaks the file. The diamonds stand
    // before it and the user name in a later section, so finding both shows that reading goes on
    // past the damage.
    BM::FileExtensions::CreateFile(folder.filePath("preferences.json"))
        ->write(R"({"int": {"DiamondSave": 40, "cpuLevel": 07, "BGConfSave": 1}, "float": {},
                    "string": {"RankingUserNameSave": "松風"}})");
    // The first-run pages must stay away even though the player is set up with firstRun, because
    // the file holds a background.
    Player player({.locale = GetParam(), .profileFolder = folder.path(), .firstRun = true});
    player.WaitForScene("Title");
    player.WaitFor("notStored");
    const QString told = player.TextOf("notStored");
    // The notice writes the path in the platform's own style, so the expected one is converted
    // too.
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder.filePath("preferences.json.unreadable"))))
        << told.toStdString();
    EXPECT_EQ(SaveData::Diamond.Get(), 40);
    EXPECT_EQ(SaveData::UserName.Get(), "松風");
    player.Screenshot("damagedStore");
    player.Tap("notStored/ok");
    EXPECT_FALSE(player.Sees("firstRun"));
    SceneChanger::SceneChangeStart("Title");
    // Gives the reopened title time to show the notice again, so that its absence means something.
    player.Wait(1.2);
    EXPECT_FALSE(player.Sees("notStored"));
}

IN_EVERY_LANGUAGE(DamagedStoreLook);

}  // namespace
