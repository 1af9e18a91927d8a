/*
 * Drives a pager, a set of tweened objects and a sliding panel, all in one scene, through
 * simulated input and timed waits, and compares their positions, scale, opacity and rotation with
 * expected values. Each test gets a fresh player from the fixture.
 */
#include "app/shell/animation_dialog.h"
#include "app/shell/escape_manager.h"
#include "app/ui/page_controller.h"
#include "tests/support/player.h"

namespace {

class MovingWidgets : public testing::Test {
protected:
    QList<double> Places() {
        QList<double> places;
        for (SceneObject* page : pager->pageObj) places << page->LocalPosition().x();
        return places;
    }
    // The wait lets the slide finish, so that exact positions can be compared afterwards.
    void Swipe(double distance) {
        player.Drag({540, 300}, {540 + distance, 300});
        player.Wait(0.3);
    }

    Player player{{.scene = "app/shell/Panels.qml"}};
    // Must stay below player, whose scene it searches when it is initialised.
    PageController* pager = player.Find<PageController>("pager");
};

TEST_F(MovingWidgets, ThePagerTurnsByDragButtonDotAndByItself) {
    EXPECT_EQ(Places(), QList<double>({0, 500, 1000, -1000}));
    Swipe(-100);
    EXPECT_EQ(pager->GetPage(), 0);
    // A drag of 100 left page 0 in place, while 110 turns the page. Dragging right goes backwards,
    // so page 0 wraps round to page 3, now at 0.
    Swipe(110);
    EXPECT_EQ(Places(), QList<double>({500, -1000, -500, 0}));
    player.Tap("nextPage");
    player.Tap("dot2");  // ignored while the pages slide
    player.Wait(0.3);
    EXPECT_EQ(pager->GetPage(), 0);
    player.Tap("dot2");
    player.Wait(0.3);
    EXPECT_EQ(Places(), QList<double>({-1000, -500, 0, 500}));

    player.Find<SceneObject>("cover")->SetActive(true);
    // The cover must swallow this drag. One automatic turn from page 2 gives 3; had the drag
    // turned the page as well, the pager would have wrapped to 0.
    Swipe(-300);
    pager->StartAutoMove();
    player.Wait(3.1);
    EXPECT_EQ(pager->GetPage(), 3);
}

TEST_F(MovingWidgets, TweensSwingAtTheirDefaultSpeeds) {
    const auto* pulse = player.Find<SceneObject>("pulse");
    player.Wait(1.1);
    EXPECT_EQ(pulse->scale(), 1);
    EXPECT_NEAR(pulse->opacity(), 0.69, 0.04);
    EXPECT_NEAR(pulse->LocalRotation(), 89, 2);
    player.Wait(0.6);
    EXPECT_NEAR(pulse->scale(), 0.48, 0.04);
}

TEST_F(MovingWidgets, ASlidingPanelIsNotUndoneByASecondBackKeyHandler) {
    auto* panel = player.Find<AnimationDialog>("panel");
    // This handler toggles, so if another handler had already moved the panel on the same press,
    // it would reverse that move.
    EscapeManager::Add(pager, [panel] { panel->IsOpen() ? panel->Close() : panel->Open(); });
    for (const bool open : {true, false}) {
        player.PressBack();
        player.Wait(0.6);
        EXPECT_EQ(panel->IsOpen(), open);
        EXPECT_EQ(panel->LocalPosition().y(), open ? 0 : -900);
    }
}

}  // namespace
