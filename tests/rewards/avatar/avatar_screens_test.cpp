/*
 * Plays through the avatar screens: dressing room, shop and fitting room, along with the own page
 * that shows the result. The tests tap parts and sets, then compare the figure's sprite name, the
 * diamonds left and the stored outfit. A sprite name lists one number for each layer, so a change
 * of a single part shows as a change in one place of it. The male and the female outfit are stored
 * apart.
 */
#include "persistence/storage/save_data.h"
#include "rewards/avatar/avatar_manager.h"
#include "rewards/avatar/wardrobe.h"
#include "tests/support/avatar_catalog.h"
#include "tests/support/player.h"

namespace {

// The id must be in the table, since the pointer is followed without a check.
const AvatarMaster& Part(int id) { return *AvatarTable::GetAvatarMasterFromId(id); }

TEST(DressUp, AChangedHairstyleIsStoredAndShowsOnMyPage) {
    Player player({.scene = "AvatarChange"});
    EXPECT_EQ(player.Find<AvatarItem>("avatar")->Sprite(), "figure/11_2_6_5_0_0_1_1_1_");
    EXPECT_FALSE(player.Sees("debug/allParts"));
    TapPart(player, 20);
    player.Tap("part20");
    // One sound for two taps: the second falls on the hairstyle already worn and changes nothing.
    EXPECT_EQ(player.sounds.count("SE_Avatar_Change"), 1);
    EXPECT_FALSE(player.Sees("part12") || player.Sees("part1"));
    player.Tap("female");
    TapPart(player, 9);
    player.Tap("male");

    // Opening the file again makes the checks read what was written to disk, not what is still in
    // memory.
    Preferences::Open(Profile::Folder() + "/preferences.json");
    EXPECT_EQ(SaveData::OnlineIconFemale.Get(), "9_1_1_1_0_0_1_1_1_");
    player.Tap("back");
    player.WaitForScene("MyPage");
    EXPECT_EQ(player.Find<AvatarItem>("avatar")->Sprite(), "figure/20_2_6_5_0_0_1_1_1_");
}

TEST(AvatarShop, ASetCostsLessForOwnedPartsAndTooFewDiamondsChangeNothing) {
    // One diamond short of the price of 40. The refusal must leave the dialog, the parts and the
    // diamonds as they were.
    Player player({.scene = "AvatarShop", .prepare = [] { SaveData::Diamond.Set(39); }});
    EXPECT_EQ(player.TextOf("set22/buy"), "40小判");
    player.Tap("set22/buy");
    player.Tap("buySet/buy");
    player.WaitFor("shop/unavailable");
    EXPECT_TRUE(player.Sees("buySet"));
    EXPECT_FALSE(Wardrobe::Owns(Part(473)));
    EXPECT_EQ(SaveData::Diamond.Get(), 39);
    player.Wait(1);
    player.PressBack();
    player.PressBack();

    // Two parts of the set are now owned, which takes 9 off the price: 31 instead of 40. Of the 39
    // diamonds 8 remain, and the set cannot be bought again.
    Wardrobe::Grant(Part(473));
    Wardrobe::Grant(Part(386));
    player.Tap("set22/buy");
    EXPECT_EQ(player.TextOf("buySet/price"), "31小判");
    player.Tap("buySet/buy");
    player.Tap("wearNow/yes");
    EXPECT_EQ(SaveData::Diamond.Get(), 8);
    EXPECT_EQ(SaveData::OnlineIcon.Get(), "210_36_6_80_0_0_30_35_24_");
    EXPECT_FALSE(player.Find("set22/buy")->property("interactable").toBool());
}

TEST(AvatarShop, TheSetDialogDrawsTheLayersOfTheSetItShows) {
    Player player({.scene = "AvatarShop"});
    const auto preview = [&] { return player.Find<AvatarItem>("buySet/avatar")->Sprite(); };
    // The fifth page holds set 20, which has no armrest; four more lead round to set 22, which has one.
    const auto turnFourPages = [&] {
        for (int page = 0; page < 4; ++page) {
            player.Tap("sets/nextPage");
            player.Wait(0.4);
        }
    };
    turnFourPages();
    player.Tap("set20/buy");
    // The seventh number is the armrest: 0 here, although the usual figure wears 1, and 30 for set
    // 22 below. The preview must take it from the set, neither from the worn outfit nor from the
    // set shown before.
    EXPECT_EQ(preview(), "figure/163_9_6_66_0_0_0_29_26_");
    player.Tap("buySet/cancel");
    turnFourPages();
    player.Tap("set22/buy");
    EXPECT_EQ(preview(), "figure/210_36_6_80_0_0_30_35_24_");
}

TEST(AvatarShop, WearingAPartOfTheOtherSexSwitchesTheFigure) {
    Player player({.scene = "AvatarShop", .prepare = [] { SaveData::Diamond.Set(5); }});
    TapPart(player, 2);
    player.Tap("buyOne/buy");
    player.Tap("wearNow/yes");
    player.Wait(0.1);
    EXPECT_EQ(SaveData::Diamond.Get(), 0);
    // Part 2 belongs to the female figure, so wearing it writes that outfit and switches the shop
    // to sex 2. Its price of 5 uses up the diamonds, and the part leaves the shop.
    EXPECT_EQ(SaveData::OnlineIconFemale.Get(), "2_1_1_1_0_0_1_1_1_");
    EXPECT_EQ(player.Find<AvatarManager>("avatarShop")->SexType(), 2);
    EXPECT_FALSE(player.Sees("part2"));
}

TEST(FittingRoom, TriedPartsAreBoughtTogetherOrNotSavedAtAll) {
    Player player({.scene = "AvatarTry", .prepare = [] { SaveData::Diamond.Set(24); }});
    const auto tryOn = [&] {
        player.Tap("female");
        TapPart(player, 3);
        player.Tap("tabs/choice3");
        TapPart(player, 189);
        player.Tap("back");
        EXPECT_EQ(player.TextOf("leave/price"), "24小判");
    };
    // The same two parts are tried twice. The first time they are declined, which must store no
    // outfit; the second round then starts from the same state and needs all 24 diamonds.
    tryOn();
    player.Tap("leave/no");
    player.WaitForScene("AvatarShop");
    EXPECT_EQ(SaveData::OnlineIcon.Get(), "");

    player.Tap("toTry");
    player.WaitForScene("AvatarTry");
    tryOn();
    player.Tap("leave/yes");
    EXPECT_EQ(SaveData::Diamond.Get(), 0);
    // An outfit holds a part's number among its own kind, not its id: part 189 is stored as 21 in
    // the fourth place.
    EXPECT_EQ(SaveData::OnlineIcon.Get(), "3_1_1_21_0_0_1_1_1_");
    EXPECT_FALSE(player.Sees("part189/unbought"));
}

using AvatarLook = LanguageTest;

TEST_P(AvatarLook, MyPageShopAndFittingRoom) {
    Player player({.locale = GetParam(), .scene = "Title", .prepare = [] {
                       SaveData::Diamond.Set(120);
                       SaveData::UserName.Set("松風太郎");
                       SaveData::OnlineCountAll.Set(3);
                       SaveData::OnlineCountWin.Set(2);
                       // Each Set adds an entry to this log rather than replacing it. The entry x
                       // names no battle and is left out, so four rows show, 0 to 3.
                       for (const char* entry : {"0_0", "12_1", "25_2", "33_3", "x"})
                           SaveData::OnlineBattleLog.Set(entry);
                   }});
    player.Tap("myPage");
    player.WaitForScene("MyPage");
    // Two wins in three games are 66.7%, shown rounded down.
    EXPECT_TRUE(player.TextOf("winShare").endsWith(" 66%"));
    EXPECT_TRUE(player.Sees("recent/3") && !player.Sees("recent/4"));
    player.Screenshot();
    player.Tap("rename");
    player.Screenshot("name");
    player.PressBack();
    player.Tap("toChange");
    player.WaitForScene("AvatarChange");
    player.Tap("female");
    player.Tap("tabs/choice5");
    player.Screenshot();
    player.Tap("toShop");
    player.WaitForScene("AvatarShop");
    player.Screenshot();
    player.Tap("set22/buy");
    player.Screenshot("set");
    player.Tap("buySet/cancel");
    TapPart(player, 3);
    player.Screenshot("part");
    player.Tap("buyOne/cancel");
    player.Tap("toTry");
    player.WaitForScene("AvatarTry");
    TapPart(player, 5);
    player.Tap("tabs/choice3");
    TapPart(player, 44);
    player.Screenshot();
    player.Tap("done");
    player.Screenshot("leave");
}

TEST_P(AvatarLook, TheDeveloperPanelChangesTheOpenScreen) {
    Player player({.locale = GetParam(), .scene = "AvatarChange", .prepare = [] {
                       SaveData::DebugMode = true;
                       SaveData::Diamond.Set(0);
                   }});
    // Kept from before the panel is used: taking all parts away must also undress the figure of
    // the part it just put on.
    const QString usual = player.Find<AvatarItem>("avatar")->Sprite();
    player.Tap("debug/allParts");
    TapPart(player, 473);
    player.Screenshot("developer");
    player.Tap("debug/noParts");
    EXPECT_EQ(player.Find<AvatarItem>("avatar")->Sprite(), usual);
    EXPECT_FALSE(Wardrobe::Owns(Part(473)));

    player.Tap("toShop");
    player.WaitForScene("AvatarShop");
    player.Tap("debug/diamonds");
    EXPECT_EQ(SaveData::Diamond.Get(), 100);
    player.Tap("debug/allParts");
    EXPECT_FALSE(player.Find("set22/buy")->property("interactable").toBool());
    player.Screenshot("developer");
    player.Tap("debug/noParts");
    // With the parts gone the set costs its full 40 again. The text comes from PriceText because
    // this test runs in each language.
    EXPECT_EQ(player.TextOf("set22/buy"), Wardrobe::PriceText(40));
}

IN_EVERY_LANGUAGE(AvatarLook);

}  // namespace
