/*
 * Checks small helpers attached to buttons, images and texts: selection covers, tap passing, tint
 * following, tap animations, language-dependent views, particle layers and the letter spread
 * effect. Each test acts on objects in one bare scene, by tapping or by calling them directly, and
 * then reads the state of the object that should have followed.
 */
#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/ui/animation_helpers.h"
#include "app/ui/button_companions.h"
#include "app/ui/button_kinds.h"
#include "app/ui/text_spread.h"
#include "platform/camera.h"
#include "tests/support/player.h"

namespace {

class Companions : public testing::Test {
protected:
    QString SpriteOf(const QString& name) { return player.Find(name)->property("sprite").toString(); }
    // Gives the centre in the camera item's coordinates for TapAt, which aims at a point and not
    // at a named object.
    QPointF CentreOf(const QString& name) {
        const QQuickItem* item = player.Find(name);
        return item->mapToItem(Camera::Main(), item->boundingRect().center());
    }

    Player player{{.scene = "app/ui/Companions.qml", .bare = true}};
};

TEST_F(Companions, CoversMarkTheSelectedOneOfTheirGroup) {
    auto* cover = player.Find<ButtonCover>("cover");
    // Index 1 checks B and 0 checks A. Index 5 belongs to neither, so both fall back to the minus
    // sign.
    const std::pair<int, std::pair<QString, QString>> cases[] = {{1, {"icons/minus", "icons/check"}},
                                                                 {0, {"icons/check", "icons/minus"}},
                                                                 {5, {"icons/minus", "icons/minus"}}};
    for (const auto& [index, sprites] : cases) {
        cover->Select(index);
        EXPECT_EQ(std::pair(SpriteOf("coveredA"), SpriteOf("coveredB")), sprites) << index;
    }
    auto* pages = player.Find<ButtonCoverNew>("coverNew");
    pages->Select(1);
    EXPECT_EQ(std::pair(player.Sees("pageA"), player.Sees("pageB")), std::pair(false, true));
}

TEST_F(Companions, ButtonsPassTapsOnFollowTheirTintsAndBounce) {
    int beneath = 0;
    QObject::connect(player.Find<ButtonView>("beneath"), &ButtonView::clicked, [&] { ++beneath; });
    player.TapAt(CentreOf("glass"));
    EXPECT_EQ(beneath, 1) << "the tap passes through the glass";

    auto* tinted = player.Find<ButtonView>("tinted");
    player.Press("tinted");
    player.Wait(0.05);
    EXPECT_EQ(player.Find<ImageView>("companion")->Color(), tinted->StateTint());
    // Keeps the comparison above from passing merely because both colours are an untouched white.
    EXPECT_NE(tinted->StateTint(), QColor(Qt::white));
    player.Release();
    // The disabled state has a tint of its own to follow, this time without any press.
    tinted->SetInteractable(false);
    player.Wait(0.05);
    EXPECT_EQ(player.Find<ImageView>("companion")->Color(), tinted->StateTint());

    auto* custom = player.Find<UIButtonCustom>("custom");
    int actions = 0;
    custom->action = [&] { ++actions; };
    const QPointF centre = CentreOf("custom");
    player.TapAt(centre);
    // Lands 5 units from the previous release, near enough to be taken for a repeat, so the action
    // does not run again.
    player.TapAt(centre + QPointF(5, 0));
    EXPECT_EQ(actions, 1) << "a press close to the release before it";
    player.TapAt(centre + QPointF(150, 0));
    EXPECT_EQ(actions, 1) << "a press far from it";

    const auto* bounce = player.Find<AnimatorView>("bounce");
    EXPECT_EQ(bounce->Controller(), nullptr);
    player.Find<ButtonTapAnimation>("tapShared")->Tap();
    // Has to stop the test on failure, since the next line reads through this pointer.
    ASSERT_NE(bounce->Controller(), nullptr);
    // tapShared hands the animator some controller other than "own"; tapOwn must then replace it
    // although one is already set.
    EXPECT_NE(bounce->Controller()->name, "own");
    player.Find<ButtonTapAnimation>("tapOwn")->Tap();
    EXPECT_EQ(bounce->Controller()->name, "own");
}

TEST_F(Companions, LanguageViewsFollowTheLanguage) {
    for (const auto& [language, sprite, text] :
         {std::tuple{Language::English, "icons/book", "Your unfinished Densho has been returned."},
          {Language::Chinese, "icons/star", "未用完的电将已退还"},
          {Language::Japanese, "icons/home", "使い切らなかった電将をお返ししました"}}) {
        // The scene is not reloaded between languages, so views that already exist must notice
        // each change by themselves.
        Localization::Initialize(Language::kNames[language]);
        EXPECT_EQ(SpriteOf("flag"), sprite);
        EXPECT_EQ(player.TextOf("keyed"), text);
    }
}

TEST_F(Companions, TheLettersSpreadHoldAndFadeAndParticlesTakeTheDefaultLayer) {
    EXPECT_EQ(player.Find("sparks")->z(), ParticleSortingLayer::DefaultLayer);
    auto* spreading = player.Find<TextSpread>("spreading");
    // The spread at this moment works out as 1 - 1.2 / 2.5 = 0.52, whose fifth power is about
    // 0.038; 0.962 times 1.2 is then about 1.154.
    player.Wait(1.2);
    // Most of the way out, of the 2.5 s of the whole effect, by the end of its spread.
    EXPECT_NEAR(spreading->Spread(), (1 - std::pow(1 - 1.2 / 2.5, 5)) * 1.2, 0.01);
    EXPECT_EQ(spreading->Fade(), 1);
    // Now 2 s in, where the letters are half faded. The last wait reaches 3 s, past the end of the
    // effect at 2.5 s, so the final values are exactly 0.
    player.Wait(0.8);
    EXPECT_NEAR(spreading->Fade(), 0.5, 0.03);
    EXPECT_NEAR(spreading->LetterScale(), 1.25, 0.02);
    player.Wait(1);
    EXPECT_EQ(spreading->Fade(), 0);
    EXPECT_EQ(spreading->EffectColor().alphaF(), 0);
}

}  // namespace
