#include "app/shell/error_code_manager.h"
#include "persistence/storage/server_save.h"
#include "platform/views/scroll_list_view.h"
#include "tests/support/player.h"

namespace {

using ShellLook = LanguageTest;

TEST_P(ShellLook, FirstRunTitleAndSettings) {
    Player player(
        {.locale = GetParam(), .prepare = [] { ServerSave::RankingUseSetting.Set(1); }, .firstRun = true});
    player.WaitForScene("Title");
    for (const char* page : {"welcome", "targets", "arrows", "background"}) {
        player.Screenshot(QString("first-") + page);
        player.Tap("firstRun/next");
    }
    player.Screenshot();
    player.PressBack();
    player.Screenshot("quit");
    player.Tap("quitDialog/no");

    player.Tap("settings");
    player.WaitForScene("Setting");
    player.Screenshot();
    player.Tap("backgrounds/choice1");
    player.Screenshot("middle");
    player.Find<ScrollListView>("list")->SetVerticalNormalizedPosition(0);
    player.Screenshot("end");
    player.Tap("backgrounds/choice2");
    player.Tap("faq");
    player.Tap("q5/heading");
    player.Tap("q5_4_1/question");
    player.Screenshot("faq");
    ErrorCodeManager::OpenDialog(E14, "");
    player.Screenshot("error");
}

IN_EVERY_LANGUAGE(ShellLook);

}  // namespace
