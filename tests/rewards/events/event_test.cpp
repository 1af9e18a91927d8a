/*
 * Checks which event becomes current, and the prize draw that a won online game opens.
 * CurrentEvent::Choose is first tried on replies built by hand; the later tests run a Player
 * against a TestServer that has event 12 on, and most go through OpenEventResult to call
 * EventJudge directly. What has been taken is kept in SaveData as a row of "0_" and "1_" entries,
 * and the draw goes by that record, so several tests write a damaged one before the game starts.
 */
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "rewards/avatar/wardrobe.h"
#include "rewards/events/current_event.h"
#include "rewards/events/user_event_game_judge.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

namespace {

constexpr int kOnlineGame = 9;

// From the title to a scene that holds only the draw of an online game's result; the developer's controls
// show after a login that has turned developer mode off.
void OpenEventResult(Player& player, bool developer = false) {
    player.WaitForScene("Title");
    SaveData::DebugMode = developer;
    // The scene belongs to the tests, so it has to be added under its name before the change to it
    // can start.
    Scenes::Instance().AddScene("EventResult",
                                QUrl::fromLocalFile(SourcePath("tests/rewards/events/EventResult.qml")));
    SceneChanger::SceneChangeStart("EventResult");
    player.WaitForScene("EventResult");
}

TEST(Events, OnlyOneThatIsOnForThisVersionAndLanguageBecomesCurrent) {
    const auto event = [](int id, int language, const char* start, const char* end, const char* version) {
        return UserEventMaster{1, id, language, 0, "", "", "", "", start, end, version};
    };
    BM::UserEventMasterJson reply{.serverDateTime = "2026-04-15 00:00:00"};
    // Event 1 is in another language, 4 asks for version 99 and 6 for one that is no number. Event
    // 2 starts and event 3 ends at the very second of the server's time, and neither is chosen.
    // Both 7 and 12 are on, and 7 is the one expected.
    reply.userEventMasterList = {
        event(1, 2, "2026-04-01", "2026-05-01", ""),  event(2, 1, "2026-04-15", "2026-05-01", ""),
        event(3, 1, "2026-04-01", "2026-04-15", ""),  event(4, 1, "2026-04-01", "2026-05-01", "99"),
        event(6, 1, "2026-04-01", "2026-05-01", "x"), event(7, 1, "2026-04-01", "2026-04-16", "1.0"),
        event(12, 1, "2026-04-01", "2026-05-01", "")};
    ASSERT_TRUE(CurrentEvent::Choose(reply));
    ASSERT_TRUE(CurrentEvent::NowUserEventMaster);
    EXPECT_EQ(CurrentEvent::NowUserEventMaster->event_id, 7);
    // From midnight on the 15th to midnight on the 16th is one day, in seconds.
    EXPECT_EQ(CurrentEvent::UserEventRestTimer, 86400);
    EXPECT_TRUE(CurrentEvent::NowUserEventRewardList().empty());

    // Only what was read before the damage counts as left, so a box damaged from its first entry looks
    // complete. The draw takes from the rewards not marked taken, which are exactly those.
    for (const auto& [stored, rest] : {std::pair{"", 25}, {"1_1_x_1_", 0}, {"x", 0}, {"0_1_0_?_0_", 2}}) {
        // An empty record is an untouched box with all 25 left. In "0_1_0_?_0_" reading stops at
        // the "?", so two of the first three are left and the last 0 does not count.
        SaveData::NewEventGetRecord(12, stored);
        const EventBoxState box = EventBoxState::DataLoad(12);
        EXPECT_EQ(box.RestNum(), rest) << stored;
        EXPECT_EQ(std::ranges::count(box.GetDataArray, false), rest) << stored;
    }
}

TEST(Events, TimesThatCannotBeReadChooseNothing) {
    const auto event = [](int active, int id, const char* start, const char* end) {
        return UserEventMaster{active, id, 1, 0, "", "", "", "", start, end, ""};
    };
    const auto reply = [](const char* time, QList<UserEventMaster> events) {
        return BM::UserEventMasterJson{.userEventMasterList = events, .serverDateTime = time};
    };
    const LogRecorder log;
    // An event is set beforehand, so that a failed choice can be seen to keep it instead of
    // clearing it.
    CurrentEvent::NowUserEventMaster = event(1, 3, "2026-04-01", "2026-05-01");

    EXPECT_FALSE(CurrentEvent::Choose(reply("at noon", {event(1, 7, "2026-04-01", "2026-05-01")})));
    ASSERT_TRUE(CurrentEvent::NowUserEventMaster);
    EXPECT_EQ(CurrentEvent::NowUserEventMaster->event_id, 3);

    // An inactive event is not read. The damaged one ends the list, and no later one becomes current.
    EXPECT_FALSE(CurrentEvent::Choose(
        reply("2026-04-15 00:00:00",
              {event(0, 4, "soon", ""), event(1, 5, "2026-04-01", "2026-05-01"),
               event(1, 6, "2026-04-01", "later"), event(1, 7, "2026-04-01", "2026-05-01")})));
    ASSERT_TRUE(CurrentEvent::NowUserEventMaster);
    EXPECT_EQ(CurrentEvent::NowUserEventMaster->event_id, 3);
    // The list holds what was read before the damage, yet event 5 does not become current,
    // although its period covers the server's time.
    ASSERT_EQ(CurrentEvent::UserEventMasterList.size(), 1);
    EXPECT_EQ(CurrentEvent::UserEventMasterList[0].event_id, 5);
    EXPECT_EQ(log.errors.size(), 2);
}

TEST(Events, AnEventWhosePeriodCannotBeReadKeepsTheTitleWithoutOne) {
    TestServer server;
    server.StartEvent();
    // Only the start is unreadable; the end is copied from event 12. Event 12 is itself sound, but
    // the title shows no event at all.
    server.Sql().Run(
        "INSERT INTO events (event_id, language, title, message, period, attention, starts_at, "
        "ends_at) SELECT 1, 1, '', '', '', '', 'soon', ends_at FROM events WHERE event_id = 12 AND language "
        "= 1");
    Player player;
    player.WaitForScene("Title");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("event"));
    EXPECT_FALSE(CurrentEvent::UserEventNow());
}

TEST(Events, TwentyFiveWinsEmptyTheBoxAndAnotherPlayerReadsOfIt) {
    TestServer server;
    server.StartEvent();
    Player player({.prepare = [] { SaveData::UserName.Set("松子"); }});
    OpenEventResult(player);
    auto* judge = player.Find<UserEventGameJudge>("eventDraw");
    judge->EventJudge(false, kOnlineGame);
    EXPECT_FALSE(player.Sees("eventBox"));

    for (int win = 1; win <= 25; ++win) {
        judge->EventJudge(true, kOnlineGame);
        player.Tap(QString("EventItemBox %1").arg(win));
        // If this second tap counted, two rewards would go with each win and the box would be
        // empty after thirteen wins instead of 25.
        player.Tap("EventItemBox 25");  // one drawer for each win
        if (win == 8) player.Screenshot("drawer");
        player.Tap("eventReward/ok");
    }
    // Closing the twenty-fifth reward brings up one more, for the emptied box, which needs an ok
    // of its own.
    EXPECT_TRUE(player.Reads("ウェディングドレス"));
    player.Screenshot("reward");
    player.Tap("eventReward/ok");
    judge->EventJudge(true, kOnlineGame);
    EXPECT_FALSE(player.Sees("eventBox") || player.Sees("eventReward"));
    // The 1 is the Densho that a new player starts with; the 3 are won here.
    EXPECT_EQ(std::tuple(SaveData::Sakin.Get(), SaveData::Diamond.Get(), SaveData::Densho.Get()),
              std::tuple(13, 7, 1 + 3));
    for (int id = 524; id <= 528; ++id) EXPECT_TRUE(Wardrobe::Owns(*AvatarTable::GetAvatarMasterFromId(id)));

    SaveData::GenerateId.Set(server.AddUser("second"));
    // The end is moved before the title loads again, so that the title takes up an event with 20
    // seconds left. The wait below outlasts it, and the button, the open panel and the ticker must
    // all go without a reload.
    server.Sql().Run("UPDATE events SET ends_at = ?", {server.now.AddSeconds(20)});
    SceneChanger::SceneChangeStart("Title");
    player.WaitForScene("Title");
    EXPECT_TRUE(
        player.TextOf("ticker").contains("松子さんが、アバター「ウェディングドレス」を獲得しました！"));
    player.Tap("event");
    EXPECT_EQ(player.TextOf("taken"), "獲得 25 / 25");
    player.Wait(20);
    EXPECT_FALSE(player.Sees("event") || player.Sees("eventPanel") || player.Sees("ticker"));
}

// 24 of 25 taken, and damaged at entry 2: only the second reward can be left.
TEST(Events, ABoxDamagedInTheMiddleNeverGivesARewardTwice) {
    TestServer server;
    server.StartEvent();
    // With entries counted from 0, this is one taken, one left, the unreadable one and 22 taken,
    // 25 in all. Reading stops at entry 2, and whatever follows is treated as taken.
    Player player(
        {.prepare = [] { SaveData::NewEventGetRecord(12, "1_0_?_" + QString("1_").repeated(22)); }});
    OpenEventResult(player);
    auto* judge = player.Find<UserEventGameJudge>("eventDraw");
    judge->EventJudge(true, kOnlineGame);
    // The drawer tapped does not decide the reward: drawer 3 gives the only one left, a single
    // coin.
    player.Tap("EventItemBox 3");
    player.WaitFor("eventReward");
    EXPECT_EQ(SaveData::Sakin.Get(), 1);
    EXPECT_FALSE(player.Sees("eventReward/next"));
    player.Tap("eventReward/ok");
    EXPECT_TRUE(player.Reads("ウェディングドレス"));
    EXPECT_TRUE(Wardrobe::Owns(*AvatarTable::GetAvatarMasterFromId(525)));
    // Part 526 is owned after a full box of 25 wins, but here its entry was never drawn: finishing
    // a damaged box gives the final reward, not the rewards merely counted as taken.
    EXPECT_FALSE(Wardrobe::Owns(*AvatarTable::GetAvatarMasterFromId(526)));
    // The draw writes the whole record anew, so the unreadable entry is gone and the box stays
    // complete.
    EXPECT_EQ(SaveData::NewEventGetLoad(12), QString("1_").repeated(25));
    player.Tap("eventReward/ok");
    judge->EventJudge(true, kOnlineGame);
    EXPECT_FALSE(player.Sees("eventBox"));
}

using EventDrawLook = LanguageTest;

TEST_P(EventDrawLook, TheDeveloperGoesThroughThePrizesOfTwoDrawers) {
    TestServer server;
    server.StartEvent();
    Player player({.locale = GetParam()});
    OpenEventResult(player, true);
    player.Find<UserEventGameJudge>("eventDraw")->EventJudge(true, kOnlineGame);
    player.Tap("EventItemBox 1");
    player.WaitFor("eventReward");
    EXPECT_FALSE(player.Sees("eventReward/next"));
    player.Tap("eventReward/another");
    player.Tap("EventItemBox 2");
    player.WaitFor("eventReward/next");
    player.Screenshot("next");
    // The button appears only once two drawers are open, and goes away after two taps.
    for (int shown = 0; shown < 2; ++shown) {
        player.Tap("eventReward/next");
        EXPECT_TRUE(player.Sees("eventReward")) << shown;
    }
    EXPECT_FALSE(player.Sees("eventReward/next"));
    // Paging through the prizes takes nothing more: the record still has one entry for each opened
    // drawer.
    EXPECT_EQ(SaveData::NewEventGetLoad(12).count("1_"), 2);
}

IN_EVERY_LANGUAGE(EventDrawLook);

TEST(Events, ABoxDamagedFromItsFirstEntryIsNotOpenedAgain) {
    TestServer server;
    server.StartEvent();
    // Nothing can be read before the "?", so no reward is known to be left and the box counts as
    // complete, even though two readable entries follow.
    Player player({.prepare = [] { SaveData::NewEventGetRecord(12, "?_1_1_"); }});
    OpenEventResult(player);
    player.Find<UserEventGameJudge>("eventDraw")->EventJudge(true, kOnlineGame);
    EXPECT_FALSE(player.Sees("eventBox"));
    EXPECT_EQ(std::tuple(SaveData::Sakin.Get(), SaveData::Diamond.Get()), std::tuple(0, 0));
    // No draw takes place, so the damaged record stays as it was stored.
    EXPECT_EQ(SaveData::NewEventGetLoad(12), "?_1_1_");
}

}  // namespace
