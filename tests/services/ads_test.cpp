/*
 * Tests how a table row is drawn for an ad spot, and what the player sees and earns once the
 * chosen view is asked to load and show. The draw is checked on tables built in memory. Most of
 * the other tests start a Player whose `prepare` step stores a one-row table, so that the view is
 * settled before the ad manager reads it. Rewarded requests then go through AdReward::RewardStart,
 * with the "loading" overlay and the "testAd" sheet as the visible signs of progress, and the
 * callback as the proof of a reward.
 */
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include "persistence/wire/string_format.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "screens/developer/developer_tools.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_reward.h"
#include "services/ads/ad_views.h"
#include "tests/support/phone_sheets.h"

using namespace BM::Ad;

namespace {

AdJson Table(const QList<AdDto>& rows) {
    AdJson table;
    table.adList = rows;
    return table;
}

// With no server, and a table from an earlier run that gives the game's spot to the view of `type`.
Player::Options CachedView(int type) {
    // `type` is captured by value because the lambda runs after this function has returned. A lone
    // row with a share of 100 leaves the draw no other outcome.
    return {.scene = "services/ServicesStage.qml", .prepare = [type] {
                const AdJson table = Table({{AdReward::Game, type, true, 100, ""}});
                Preferences::SetString("AdManager.LastData", StringFormat::Serialize(table));
            }};
}

// Keeps the names in order of arrival, so that a test can compare the whole sequence and also
// catch an event that should not have come.
struct Listener : AdEventBase {
    void OnAdLoaded(const AdArgs&) override { heard.append("loaded"); }
    void OnAdFailedToLoad(const AdArgs&) override { heard.append("failed"); }
    void OnAdOpening(const AdArgs&) override { heard.append("opening"); }
    void OnAdClosed(const AdArgs&) override { heard.append("closed"); }
    void OnAdRewarded(const AdArgs&) override { heard.append("rewarded"); }
    QStringList heard;
};

}  // namespace

TEST(AdPlacement, DrawsByShareAndPassesOverRowsThatDoNotApply) {
    Random::Seed(1);
    // The three rows of type 7 each fail for one reason: the flag is false, the spot is 2 rather
    // than 1, or the language is not the device's. Type 7 must therefore never be drawn, although
    // each of them has a share of 100.
    const AdJson table = Table({{1, 7, false, 100, ""},
                                {2, 7, true, 100, ""},
                                {1, 7, true, 100, "Klingon"},
                                {1, 0, true, 30, ""},
                                {1, 1, true, 50, ""}});
    QMap<int, int> drawn;
    for (int draw = 0; draw < 10'000; ++draw) {
        // The shares that apply are 30 and 50, so about 2,000 of the 10,000 draws fall in the
        // remaining 20 and give no row. Those are counted under -1.
        const std::optional<AdDto> row = AdManager::Judge(1, table);
        ++drawn[row ? row->type : -1];
    }
    EXPECT_EQ(drawn.keys(), (QList{-1, 0, 1}));
    // The standard deviation of either count is at most 50, so a margin of 200 is at least four of
    // them.
    EXPECT_NEAR(drawn[0], 3000, 200);
    EXPECT_NEAR(drawn[1], 5000, 200);
}

TEST(AdPlacement, MatchesTheDevicesLanguageWithinAnEntry) {
    // An empty list takes any device, a leading "!" excludes, and case is ignored. The last two
    // cases fix the direction of the match: the device's language is looked for inside the entry,
    // so "Chinese" is found in "chinesesimplified", but "ChineseSimplified" is not found in
    // "chinese".
    const std::tuple<QString, QString, bool> cases[] = {{"", "Japanese", true},
                                                        {"English,Chinese", "Japanese", false},
                                                        {"English,Chinese", "English", true},
                                                        {"!japanese", "Japanese", false},
                                                        {"chinese", "ChineseSimplified", false},
                                                        {"chinesesimplified", "Chinese", true}};
    for (const auto& [list, device, applies] : cases) {
        EXPECT_EQ(JudgeLanguage({.language = list}, device), applies) << list.toStdString();
    }
}

TEST(AdPlacement, BuiltInRowsServeEverySpotWhenTheCacheIsUnreadable) {
    Player player({.scene = "services/ServicesStage.qml",
                   .prepare = [] { Preferences::SetString("AdManager.LastData", "not a table"); }});
    player.WaitUntil([] { return AdManager::Instance().AdStatus() == AdStatus::Loaded; });
    QMap<int, int> shares;
    // A spot may be split over several rows, so the shares are added up. A spot without rows reads
    // as 0 from the map and fails the check below.
    for (const AdDto& row : AdManager::Instance().AdView()->adList) shares[row.spot] += row.percent;
    for (const int spot : {AdReward::Game, AdReward::Review, AdReward::OnlineReview, AdReward::Fortune}) {
        EXPECT_EQ(shares[spot], 100);
    }
}

// The parameter is the settings' switch of the cache, which may be missing.
class CachedAdTable : public testing::TestWithParam<QJsonValue> {};
// A default-constructed QJsonValue is a JSON null, which has to behave like true here.
INSTANTIATE_TEST_SUITE_P(Switch, CachedAdTable,
                         testing::Values(QJsonValue(), QJsonValue(true), QJsonValue(false)));

TEST_P(CachedAdTable, ServesUnlessTheSettingsSwitchItOff) {
    Player::Options options = CachedView(1);
    // The init-capture copies the old step before the member is overwritten, so the new step calls
    // the old one and not itself.
    options.prepare = [prepare = options.prepare] {
        prepare();
        TestProfile::WriteSettings("Ad/AdManager", {{"useLastData", GetParam()}});
    };
    Player player(options);
    player.WaitUntil([] { return AdManager::Instance().AdStatus() == AdStatus::Loaded; });
    // One row identifies the cached table, since the built-in one has to serve four spots. Null
    // and true both differ from false, so both expect the cache.
    EXPECT_EQ(AdManager::Instance().AdView()->adList.size() == 1, GetParam() != QJsonValue(false));
}

TEST(AdPlacement, WithoutAnyTableARequestEndsAtOnce) {
    // No cached table is stored and the built-in rows are replaced by an empty array, which leaves
    // the manager nothing to load and brings it to FailedToLoad.
    Player player({.scene = "services/ServicesStage.qml", .prepare = [] {
                       TestProfile::WriteSettings("Ad/AdManager", {{"useDefaultData", QJsonArray()}});
                   }});
    player.WaitUntil([] { return AdManager::Instance().AdStatus() == AdStatus::FailedToLoad; });
    AdReward::Instance->RewardStart([] { ADD_FAILURE(); });
    TestClock::RunFrames();
    EXPECT_FALSE(player.Sees("loading"));
}

// The parameter is the row's type: 0 leads to the AdMob view and 1 to the MAX view.
class RewardedVideo : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(WithSdk, RewardedVideo, testing::Values(0, 1));

TEST_P(RewardedVideo, RewardsOnceAndOnlyWhenWatchedToTheEnd) {
    Player player(CachedView(GetParam()));
    player.Wait(1);
    int rewards = 0;
    // The two callbacks add different amounts so that the total shows who was paid. 1 means the
    // second request once, 2 means it was paid twice, and 101 means the skipped video paid as
    // well.
    AdReward::Instance->RewardStart([&] { rewards += 100; });
    EXPECT_TRUE(player.Sees("loading"));
    player.WaitFor("testAd");
    player.Wait(4);
    SkipVideo(player);
    EXPECT_FALSE(player.Sees("loading"));
    EXPECT_EQ(AdViews::NameOf(AdReward::Instance->adLauncher->CurrenrtAdView()),
              GetParam() == 0 ? "AdMobRewardBasedVideoView" : "MaxRewardedAdView");

    AdReward::Instance->RewardStart([&] { ++rewards; });
    WatchVideo(player);
    EXPECT_EQ(rewards, 1);
    // A duplicate reward might come late, so the count is read again after three more seconds.
    player.Wait(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(player.Sees("testAd") || player.Sees("loading"));
}

TEST_P(RewardedVideo, AFailedLoadLowersTheOverlayAndALaterRequestIsServed) {
    Player player(CachedView(GetParam()));
    // Written after the Player has started, so the failure comes from the ad service having
    // nothing to give and not from the choice of row.
    TestProfile::WriteSettings("DesktopServices", {{"adsFill", false}});
    AdReward::Instance->RewardStart({});
    player.Wait(1);
    // This request comes a second after the first, and the overlay must be down again after both.
    AdReward::Instance->RewardStart({});
    player.Wait(4);
    EXPECT_FALSE(player.Sees("testAd") || player.Sees("loading"));

    TestProfile::WriteSettings("DesktopServices", {});
    player.Wait(4);
    bool rewarded = false;
    // Proves that the two failed requests have not left the launcher stuck.
    AdReward::Instance->RewardStart([&] { rewarded = true; });
    WatchVideo(player);
    EXPECT_TRUE(rewarded);
}

TEST_P(RewardedVideo, AVideoThatOutlastsItsScreenRewardsNobody) {
    Player player(CachedView(GetParam()));
    player.Wait(1);
    AdReward::Instance->RewardStart([] { ADD_FAILURE(); });
    player.WaitFor("testAd");
    // The scene that made the request is replaced while its video is still playing, so the
    // callback has outlived its screen and must not run even though the video is watched to the
    // end.
    Scenes::Instance().Load("AdMainSample");
    WatchVideo(player);
    EXPECT_FALSE(player.Sees("loading"));

    bool wentOn = false;
    AdInterstitial::Show([&] { wentOn = true; });
    // No frame runs between Show and this check, so the continuation must have been called before
    // Show returned.
    EXPECT_TRUE(wentOn);
}

TEST(AdReward, ARowWithoutAViewEndsByTheGuard) {
    Player player(CachedView(2));
    player.Wait(1);
    AdReward::Instance->RewardStart({});
    // The guard falls due at about 15 seconds: the overlay is still up at 14.9 and gone at 15.1.
    player.Wait(14.9);
    EXPECT_TRUE(player.Sees("loading"));
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees("loading"));
}

TEST(AdReward, TheBackKeyClosesTheVideoAndDoesNotReachTheScreen) {
    Player player(CachedView(0));
    const QSignalSpy escapes(player.Find("screen"), SIGNAL(escaped()));
    player.Wait(1);
    AdReward::Instance->RewardStart([] { ADD_FAILURE(); });
    player.WaitFor("testAd");
    player.PressBack();
    player.Wait(0.1);
    EXPECT_FALSE(player.Sees("testAd"));
    EXPECT_EQ(escapes.size(), 0);
    // With the video gone the same key does reach the screen, which also proves that the spy would
    // have noticed the first press.
    player.PressBack();
    EXPECT_EQ(escapes.size(), 1);
}

TEST(AdViews, BannersAndInterstitialsOfBothSdksKeepTheViewContract) {
    Player player(CachedView(0));
    for (const char* name : {"AdMobMediationBannerView", "MaxBannerView", "AdMobMediationInterstitialView",
                             "MaxInterstitialView"}) {
        SCOPED_TRACE(name);
        const bool isBanner = QString(name).contains("Banner");
        const QString sheet = isBanner ? "testBanner" : "testAd";
        AdViewBase* view = AdViews::Named(name);
        Listener* listener = Scenes::Create<Listener>("listener");
        view->LoadAd({listener});
        // Loading must not finish inside LoadAd, so the status is still Loading straight after the
        // call.
        EXPECT_EQ(view->AdStatus(), AdStatus::Loading);
        player.WaitUntil([&] { return view->AdStatus() == AdStatus::Loaded; });
        // A loaded view stays out of sight until ShowAd.
        EXPECT_FALSE(player.Sees(sheet));
        view->ShowAd({});
        EXPECT_TRUE(player.Sees(sheet));
        // The banner is closed from code, the interstitial by the player's tap on its close
        // button.
        isBanner ? view->CloseAd({}) : player.Tap("testAd/close");
        TestClock::RunFrames(2);
        EXPECT_FALSE(player.Sees(sheet));
        // The opening event is left out of the comparison. What remains must be exactly one load
        // and one close, with no failure or reward.
        listener->heard.removeAll("opening");
        EXPECT_EQ(listener->heard, (QStringList{"loaded", "closed"}));
        // MaxInterstitialView keeps the status Show after it is closed, while the other three go
        // back to None.
        EXPECT_EQ(view->AdStatus(), QString(name) == "MaxInterstitialView" ? AdStatus::Show : AdStatus::None);
    }
}

using AdLook = LanguageTest;
IN_EVERY_LANGUAGE(AdLook);

TEST_P(AdLook, TheTestScreenPlaysAVideoAndListsItsEvents) {
    Player player({.locale = GetParam(), .scene = "services/ServicesStage.qml"});
    DeveloperTools::Open("ads");
    player.Wait(1);
    player.Tap("load");
    player.Wait(1);
    player.Tap("show");
    player.Wait(2);
    player.Screenshot("video");
    WatchVideo(player);
    // The list has its newest entry on top, so the pattern reads backwards in time: load, show,
    // reward, close. "(?s)" lets the dots run across line breaks.
    EXPECT_TRUE(
        player.TextOf("events").contains(QRegularExpression("(?s)OnAdClosed.*OnAdRewarded.*ShowAd.*LoadAd")));
    player.Screenshot();
}
