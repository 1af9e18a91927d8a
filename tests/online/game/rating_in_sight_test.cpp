#include "app/shell/player_profile.h"
#include "app/shell/scene_changer.h"
#include "online/results/resume_sequence.h"
#include "persistence/storage/server_save.h"
#include "platform/input.h"
#include "platform/profile.h"
#include "rewards/events/current_event.h"
#include "rewards/events/event_box_state.h"
#include "tests/support/online_match.h"

namespace {

constexpr int kRateBefore = 250;

// How the player saw the rating page: the rate that it showed when it first came in sight, and for how long
// it was in sight before it went.
struct Seen {
    QString firstRate;
    double seconds = 0;
};

// Watches the page from now until it goes, or `patience` seconds have passed.
Seen Watch(const QQuickItem* page, double patience = 30) {
    Seen seen;
    for (double waited = 0; waited < patience; waited += TestClock::kFrame) {
        if (Input::InSight(page)) {
            const QQuickItem* rate = page->findChild<QQuickItem*>("rate");
            if (seen.seconds == 0 && rate) seen.firstRate = rate->property("text").toString();
            seen.seconds += TestClock::kFrame;
        } else if (seen.seconds > 0 && !page->isVisible()) {
            break;
        }
        TestClock::RunFrames();
    }
    return seen;
}

// What may open over the steps after a rated game. Each case ends the game its way and returns with the
// cover open, or with nothing over the page.
struct AfterGame {
    const char* id;
    bool withEvent;
    std::function<void(OnlineMatch&)> end;
    // Closes what stands over the page.
    std::function<void(Player&)> close;
};

// The title tells of the event that the server has begun.
void OpenTheEvent(OnlineMatch& match) {
    match.server.StartEvent();
    SceneChanger::SceneChangeStart("Title");
    match.player.WaitForScene("Title");
    match.player.Wait(1);
    ASSERT_TRUE(CurrentEvent::UserEventNow());
    match.player.Tap("eventDescription/ok");
}

void PrintTo(const AfterGame& after, std::ostream* out) { *out << after.id; }

void ResignByTaps(OnlineMatch& match) {
    match.player.Tap("resign");
    match.player.Tap("resignDialog/yes");
}

// The hub no longer hears the player, whose comeback fails once the clock has run out.
void LoseTheConnection(OnlineMatch& match) {
    match.server.Hub().Cut("aoi");
    match.server.Hub().Advance(60);
}

void NothingToClose(Player& /*player*/) {}

void TakeTheDrawer(Player& player) {
    player.WaitFor("eventBox", 10);
    // However long the drawer stays open, the page waits for it.
    player.Wait(10);
    player.Tap("EventItemBox 1");
    player.Tap("eventReward/ok");
}

const AfterGame kCases[] = {
    // Nothing stands over the loser's page.
    {"Loser", false,
     [](OnlineMatch& match) {
         match.Play("7776FU3334FU");
         ResignByTaps(match);
     },
     NothingToClose},
    // The opponent's greeting and wish for a rematch come to the sheet beneath the page.
    {"LoserAskedForARematch", false,
     [](OnlineMatch& match) {
         match.Play("7776FU3334FU");
         ResignByTaps(match);
         match.enemy.Act("1,3,1");
         match.enemy.Act("1,2,1");
     },
     NothingToClose},
    // The lost connection's dialog and its warning lie beneath the page.
    {"LoserByDisconnection", false, LoseTheConnection,
     [](Player& player) { player.WaitFor("warningDialog"); }},
    // The note that a densho is given back stands beside the page, and holds nothing.
    {"LoserGivenTheDenshoBack", false,
     [](OnlineMatch& match) {
         ServerSave::DenshoEnableTurn.Set(2);
         match.Play("1716FU1314FU");
         match.player.Tap("densho");
         match.player.Tap("denshoDialog/use");
         match.player.Wait(0.5);
         ResignByTaps(match);
         match.player.WaitFor("denshoNote");
     },
     NothingToClose},
    {"WinnerUnderTheDrawer", true,
     [](OnlineMatch& match) {
         match.Play("7776FU3334FU");
         match.enemy.Act("1,1,");
     },
     TakeTheDrawer},
    // The page of a game settled after the player's own connection was lost: the server recorded a win.
    {"WinnerWhileAwayUnderTheDrawer", true,
     [](OnlineMatch& match) {
         match.Play("7776FU");
         LoseTheConnection(match);
     },
     TakeTheDrawer},
};

struct RatingInSight : testing::TestWithParam<AfterGame> {};

// Whatever opens after a rated game, the rating page is seen for its whole time once nothing covers it, and
// the rate moves before the player's eyes from what it was.
TEST_P(RatingInSight, ThePageIsSeenForItsTimeWhateverOpensOverIt) {
    const AfterGame& after = GetParam();
    OnlineMatch match;
    if (after.withEvent) OpenTheEvent(match);
    match.Start();
    after.end(match);
    match.player.WaitUntil([] { return SaveData::OnlineCountAll.Get() == 1; }, 40);
    after.close(match.player);
    const QPointer<const QQuickItem> page = match.Game().resultSteps->rankPage.data();
    const Seen seen = Watch(page);
    EXPECT_EQ(seen.firstRate, PlayerProfile::RateText(kRateBefore));
    EXPECT_NEAR(seen.seconds, 4, 0.05);
    EXPECT_FALSE(page->isVisible());
    EXPECT_NE(SaveData::OnlineRate.Get(), kRateBefore);
}

INSTANTIATE_TEST_SUITE_P(After, RatingInSight, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.id); });

using DrawerOnAFullDisk = LanguageTest;

// The disk fills once a won game has been booked: the drawer that the device cannot keep stays closed, and
// the box, which may be tried again, can also be left for the rating page, which is then seen for its whole
// time.
TEST_P(DrawerOnAFullDisk, TheBoxCanBeLeftForTheRatingPage) {
    OnlineMatch match(AtTheTitleAs("aoi", GetParam()));
    OpenTheEvent(match);
    match.Start();
    match.Play("7776FU3334FU");
    match.enemy.Act("1,1,");
    match.player.WaitFor("eventBox", 10);
    EXPECT_FALSE(match.player.Sees("eventBox/close")) << "a drawer is chosen first";
    ASSERT_TRUE(CurrentEvent::NowUserEventMaster);
    const int eventId = CurrentEvent::NowUserEventMaster->event_id;
    const int drawersLeft = EventBoxState::DataLoad(eventId).RestNum();
    std::optional<FullDisk> full;
    full.emplace();
    match.player.Tap("EventItemBox 1");
    match.player.WaitFor("notStored");
    EXPECT_EQ(EventBoxState::DataLoad(eventId).RestNum(), drawersLeft) << "the drawer stays closed";
    // The pictures need the room that the game has not had.
    full.reset();
    match.player.Screenshot("drawerNotStored");
    match.player.Tap("notStored/ok");
    match.player.Screenshot("drawerNotKept");
    match.player.Tap("eventBox/close");
    EXPECT_FALSE(match.player.Sees("eventReward"));
    const Seen seen = Watch(match.Game().resultSteps->rankPage);
    EXPECT_EQ(seen.firstRate, PlayerProfile::RateText(kRateBefore));
    EXPECT_NEAR(seen.seconds, 4, 0.05);
}

IN_EVERY_LANGUAGE(DrawerOnAFullDisk);

// The title tells of a store that the last run left damaged, over the page of the game that it books from the
// server's record: the page waits under the notice, and the rate moves once the notice has gone.
TEST(RatingPage, TheTitlesNoticeOfADamagedStoreHoldsThePageOfAnInterruptedGame) {
    TestServer server;
    server.AddOnlineGame("room_1", {.generate_id = "aoi", .name = "aoi"}, {.generate_id = "ren"}, "7776FU");
    Player player(AtTheTitleAs("aoi", "ja_JP", [] {
        ResumeSequence::Enter({"room_1", 0, 0, kRateBefore});
        ASSERT_TRUE(Preferences::Flush());
        const QString path = Profile::Folder() + "/preferences.json";
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        QByteArray stored = file.readAll();
        file.close();
        const QRegularExpression intSection(R"("int"\s*:\s*\{)");
        ASSERT_TRUE(QString(stored).contains(intSection));
        stored = QString(stored).replace(intSection, R"("int": {"cpuLevel": 07, )").toUtf8();
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(stored);
        file.close();
        Preferences::Open(path);
    }));
    player.WaitFor("notStored");
    player.WaitFor("ratingPage");
    player.Wait(5);
    EXPECT_EQ(player.TextOf("ratingPage/rate"), PlayerProfile::RateText(kRateBefore))
        << "the rate waits under the notice";
    player.Tap("notStored/ok");
    const QQuickItem* page = player.Find("ratingPage");
    ASSERT_TRUE(Input::InSight(page));
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("ratingPage/rate"), PlayerProfile::RateText(kRateBefore));
    player.Wait(2);
    EXPECT_EQ(player.TextOf("ratingPage/rate"), PlayerProfile::RateText(SaveData::OnlineRate.Get()));
    EXPECT_NE(SaveData::OnlineRate.Get(), kRateBefore);
}

}  // namespace
