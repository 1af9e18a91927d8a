/*
 * Exercises the basic widgets with taps, drags, typing and a window resize: toggles, a dropdown,
 * text input, a dialog, a repeating button, a scrolling list, drawn lines and the canvas viewport.
 * Handlers in the scene count their calls in properties of its root, which Count reads back.
 */
#include <QQuickWindow>

#include "app/ui/line_views.h"
#include "platform/camera.h"
#include "platform/scenes.h"
#include "platform/views/dropdown_view.h"
#include "platform/views/scroll_list_view.h"
#include "platform/views/toggle_view.h"
#include "tests/support/player.h"

namespace {

class Widgets : public testing::Test {
protected:
    int Count(const char* name) { return Scenes::Instance().ActiveRoot()->property(name).toInt(); }
    QPointF CentreOf(const QString& name) {
        const QQuickItem* item = player.Find(name);
        return item->mapToItem(Camera::Main(), item->boundingRect().center());
    }

    Player player{{.scene = "app/ui/Widgets.qml", .bare = true}};
};

TEST_F(Widgets, TakeChoicesAndTyping) {
    player.Tap("second");
    // Tapping the chosen toggle again must not switch it off, while choosing it has switched off
    // the first.
    player.Tap("second");
    EXPECT_FALSE(player.Find<ToggleView>("first")->IsOn());
    EXPECT_TRUE(player.Find<ToggleView>("second")->IsOn());
    player.Tap("switch");
    EXPECT_TRUE(player.Find<ToggleView>("switch")->IsOn());
    player.Choose("level", 14);
    EXPECT_EQ(player.Find<DropdownView>("level")->Value(), 14);
    player.Type("name", "松風の棋士");
    // Five characters were typed and the field keeps four.
    EXPECT_EQ(player.TextOf("name"), "松風の棋");
    player.Screenshot();
    player.Tap("level");
    player.Screenshot("dropdown");
}

TEST_F(Widgets, ADialogCoversTheScreenAndActsOnce) {
    player.Tap("open");
    player.Screenshot("dialog");
    // These two taps aim at widgets behind the dialog and must not reach them. The later tap at
    // the place of "yes" falls while the dialog is closing, so one click is counted in all.
    player.TapAt(CentreOf("first"));
    player.TapAt(CentreOf("row1"));
    player.Tap("dialog/yes");
    player.TapAt(CentreOf("dialog/yes"));
    EXPECT_EQ(Count("clicks"), 1);
    player.Wait(0.35);
    EXPECT_FALSE(player.Sees("dialog"));
}

TEST_F(Widgets, AHeldButtonRepeatsAfterSixTenthsAndThenEveryTenth) {
    player.Press("repeat");
    player.Wait(0.55);
    EXPECT_EQ(Count("repeats"), 0);
    player.Wait(0.08);
    EXPECT_EQ(Count("repeats"), 1);
    player.Wait(1);
    // By 1.63 s the repeats have come at 0.6, 0.7 and so on up to 1.6, which makes 11.
    EXPECT_NEAR(Count("repeats"), 11, 1);
    player.Release();
    // The release adds a single click, however many repeats came before it.
    EXPECT_EQ(Count("clicks"), 1);
}

TEST_F(Widgets, DraggingScrollsAListAndOnlyATolerantButtonStillClicks) {
    player.Wait(0.1);
    const QPointF row = CentreOf("row2"), tolerant = CentreOf("tolerant");
    player.Drag(row, row - QPointF(0, 250));
    EXPECT_LT(player.Find<ScrollListView>("list")->VerticalNormalizedPosition(), 0.97);
    // The tolerant button gives up its click after a drag of 44 but keeps it after 36. That click
    // and the one on row19 make the 2 below.
    player.Drag(tolerant, tolerant + QPointF(44, 0));
    EXPECT_EQ(Count("clicks"), 0);
    player.Drag(tolerant, tolerant + QPointF(36, 0));
    player.Wait(3);
    player.Tap("row19");
    EXPECT_EQ(Count("clicks"), 2);
}

TEST_F(Widgets, LinesRunBetweenTheirPoints) {
    auto* line = player.Find<UILineRenderer>("line");
    line->points = {{0, 0}, {10, 0}};
    line->UpdateWrite();
    // The segment widened by 10 to each side, as four corners in order round the quad.
    EXPECT_EQ(line->Vertices(), (QList<QPointF>{{0, 10}, {10, 10}, {10, -10}, {0, -10}}));

    // The parent is now mirrored, and the bar must still end at the world point it was given.
    line->SetLocalScale(-1);
    auto* bar = Scenes::Create<LineImage>("bar", line);
    bar->Setinfo({0, 0}, {0, 300}, 300, 5, Qt::red);
    // The middle of the bar's far end: its full length of 300 and half its thickness of 5.
    const QPointF end = Camera::Main()->ToWorld(bar->mapToScene({300, 2.5}));
    EXPECT_LT(QLineF(end, {0, 300}).length(), 0.01);
}

TEST_F(Widgets, TheCanvasKeepsItsAspectWhenTheWindowIsResized) {
    player.Game().Window().resize(1080, 2340);
    player.Wait(0.1);
    const QRectF viewport = Camera::Main()->Viewport();
    EXPECT_EQ(viewport.x(), 0);
    // At 9:16 a width of 1080 needs a height of 1920. 1920 / 2340 is 0.820513, and half of the
    // remainder lies above the canvas.
    EXPECT_NEAR(viewport.y(), 0.089744, 1e-6);
    EXPECT_NEAR(viewport.height(), 0.820513, 1e-6);
    // Here the window is too wide: 2048 * 9 / 16 = 1152, which is 0.75 of 1536, with 0.125 left on
    // each side.
    EXPECT_EQ(AdjustAspect::ViewportFor({1536, 2048}, 9, 16), QRectF(0.125, 0, 0.75, 1));
    // Taps must still find their target after the viewport has moved.
    player.Tap("repeat");
    EXPECT_EQ(Count("clicks"), 1);
}

}  // namespace
