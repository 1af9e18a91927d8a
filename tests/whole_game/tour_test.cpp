/*
 * Walks through the game by button names and compares the scenes it met with the list of all scene
 * names. Walk and Look fill `seen`, which the closing loop checks, so a scene counts only if Look
 * ran while it was showing. The test is one long path: each leg starts at the title, where the one
 * before it ended.
 */
#include <QMetaEnum>

#include "app/shell/shogi_singleton.h"
#include "platform/scenes.h"
#include "tests/support/online_match.h"

namespace {

// From the title through every scene and back, by taps alone.
class Tour : public LanguageTest {
protected:
    // Each step is the name of a button, or ">" and the scene that has to follow.
    void Walk(const QString& steps) {
        // A single space parts the steps, so a literal that continues on the next line has to end
        // in one. Without it "back" and ">MyPage" would fuse into the name of a button.
        for (const QString& step : steps.split(' ')) {
            if (!step.startsWith('>')) {
                player.Tap(step);
                player.Wait(0.5);
                continue;
            }
            player.WaitForScene(step.mid(1));
            player.Wait(2);
            Look();
        }
    }

    void Look() {
        // Has to precede the insertion, which would make each scene look already photographed.
        if (!seen.contains(player.Scene())) player.Screenshot("tour");
        seen << player.Scene();
    }

    // Declared before `player`, which refers into it and is initialised after it.
    OnlineMatch match{AtTheTitleAs("aoi", GetParam())};
    BoardPlayer& player = match.player;
    QSet<QString> seen;
};

TEST_P(Tour, ReachesEveryScene) {
    Walk(">Title settings >Setting back >Title play >NormalTikyokuSetup start >NormalGame");
    player.Play("7776FU");
    player.WaitForTurn();
    Walk("resign resignDialog/yes");
    player.Wait(3);
    Walk("result/save");
    player.Type("saveDialog/title", "Tour");
    Walk("saveDialog/ok saved/ok result/review >KansouGame leave >NormalTikyokuSetup back >Title");

    Walk("stages tutorialQuestion/no >StageSelect stage1 >TumeshogiGame back >StageSelect back >Title");
    Walk("lessons >JosekiLearnSetUp lesson0 go >JosekiLearn back >JosekiLearnSetUp back >Title");
    Walk("help >Help back >Title");
    Walk(
        "myPage >MyPage toChange >AvatarChange toShop >AvatarShop toTry >AvatarTry back >AvatarShop back "
        ">MyPage back >Title");

    match.server.StartEvent();
    // The event started while the title was already open; leaving and coming back loads the title
    // anew, and the event's description is then there to be closed.
    Walk("settings >Setting back >Title eventDescription/ok");
    match.Start();
    match.Play("7776FU3334FU8822UM");
    // No ">" step names the scene of the online match, so it is recorded by hand.
    Look();
    match.enemy.Act("1,1,");  // resigns
    player.Tap("skip");
    player.WaitFor("eventBox");
    player.Screenshot("event");
    player.Tap("EventItemBox 13");
    Walk("eventReward/ok ratingPage/next");
    player.Wait(2);
    Walk("result/title >Title");

    Walk(
        "games >KifuplaySetUp tabs/choice0 slot1/replay >KifuPlay back >KifuplaySetUp tabs/choice1 "
        "game1/review "
        ">OnlineKansouGame leave >KifuplaySetUp back >Title");
    Walk(
        "records >Record toOpenings >SenkeiRanking back >Record toOnline >OnlineRecord search suggestion0 "
        "byOpening/go "
        ">OnlineSenkeiKifu toTitle >Title");
    Walk("ranking >OnlineRanking back >Title");

    // Set before the detour through the settings, so that the title is entered again with it on.
    SaveData::DebugMode = true;
    Walk("settings >Setting back >Title developerButton developer/problems >TumeshogiSetUp back >Title");
    Walk("developerButton developer/games >KifuPlaySetUpDevelopMode back >Title");

    const QMetaEnum scenes = QMetaEnum::fromType<ShogiSingleton::SceneName>();
    for (int index = 0; index < scenes.keyCount(); ++index) {
        // Holds both ways: a scene that exists but was not visited fails, and so does a visited
        // one that Scenes does not know.
        EXPECT_EQ(seen.contains(scenes.key(index)), Scenes::Instance().HasScene(scenes.key(index)))
            << scenes.key(index);
    }
}

IN_EVERY_LANGUAGE(Tour);

}  // namespace
