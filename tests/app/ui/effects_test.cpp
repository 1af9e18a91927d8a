/*
 * Checks that taps exchange animation clips only when allowed, and that objects disappear once
 * their time runs out or they move too far.
 */
#include "app/ui/animation_helpers.h"
#include "tests/support/player.h"

namespace {

class Effects : public testing::Test {
protected:
    QString ClipOf(const QString& animator) {
        return player.Find<AnimatorView>(animator)->Controller()->name;
    }

    Player player{{.scene = "app/ui/Effects.qml", .bare = true}};
};

TEST_F(Effects, TapsExchangeClipsOnlyWhenTheyMay) {
    auto* alternate = player.Find<AnimationChangeButton>("alternate");
    for (const char* clip : {"first", "second", "first"}) {
        alternate->OnClick();
        // The second click comes too soon and must be ignored, or each pass would end on the wrong
        // clip. The wait below makes the next click count.
        alternate->OnClick();
        EXPECT_EQ(ClipOf("alternating"), clip);
        player.Wait(0.6);
    }

    const auto* moving = player.Find<AnimatorView>("moving");
    EXPECT_LT(moving->NormalizedTime(), 1.1);
    player.Find<AnimationMotionObject>("motion")->Tap();
    player.Wait(1);
    player.Find<AnimationMotionObject>("motion")->Tap();
    EXPECT_EQ(ClipOf("moving"), "second");
    // Read straight after the tap, so a value near 2 shows that the tap did not send the time back
    // to 0.
    EXPECT_NEAR(moving->NormalizedTime(), 2, 0.1);
}

TEST_F(Effects, ObjectsGoWhenTheirTimeOrTheirWayIsUp) {
    player.Find<SceneObject>("carrier")->SetLocalPosition({300, 300});
    // One unit short of the limit: at 249 the object stays, and at 250, set further down, it is
    // removed.
    player.Find<SceneObject>("straying")->SetLocalPosition({249, 0});
    player.Wait(0.8);
    EXPECT_FALSE(player.Sees("once") || player.TryFind("removed"));
    EXPECT_TRUE(player.Sees("timed") && player.Sees("doomed") && player.Sees("straying"));
    // Its carrier was moved to (300, 300), but this object keeps its place in the world.
    EXPECT_EQ(player.Find<SceneObject>("kept")->WorldPosition(), QPointF(10, 20));
    EXPECT_NEAR(player.Find("swept")->property("_AlphaMaxPos").toDouble(), 0.4, 0.02);

    player.Find<SceneObject>("straying")->SetLocalPosition({250, 0});
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("timed") || player.TryFind("doomed") || player.TryFind("straying"));
}

}  // namespace
