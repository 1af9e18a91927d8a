#include "app/l10n/localization.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/camera.h"
#include "rewards/avatar/wardrobe.h"
#include "rewards/daily/divine_manager.h"
#include "tests/support/phone_sheets.h"
#include "tests/support/test_server.h"
#include "tests/support/victim.h"

namespace {

void ReopenTitle(Player& player) {
    SceneChanger::SceneChangeStart("Title");
    player.Wait(1.2);
}

std::pair<int, int> CoinsAndDiamonds() { return {SaveData::Sakin.Get(), SaveData::Diamond.Get()}; }

void PostNotice(TestServer& server, int number) {
    server.Sql().Run(
        "UPDATE general_settings SET int1 = 1, int2 = ?, string1 = '明日は臨時メンテナンスを行います。', "
        "string2 = 'The server will be down for maintenance tomorrow.', string3 = '明天将进行临时维护。' "
        "WHERE id = 20",
        {number});
}

TEST(LoginBonus, FollowsItsCycleByTheServersDays) {
    TestServer server({2026, 4, 15, 23, 59, 0});
    Player player({.loginBonus = true});
    player.WaitForScene("Title");
    for (const auto& total :
         QList<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 5}, {5, 5}}) {
        EXPECT_EQ(CoinsAndDiamonds(), total);
        player.Tap("loginBonus/ok");
        ReopenTitle(player);
        EXPECT_FALSE(player.Sees("loginBonus"));
        ServerSave::ServerVideoMattaOneDay.Set(0);
        server.now = total.first == 1 ? server.now.AddMinutes(2) : server.now.AddDays(10);
        ReopenTitle(player);
        EXPECT_EQ(ServerSave::ServerVideoMattaOneDay.Get(), 10);
    }
    server.now = server.now.AddDays(1);
    server.Stop();
    ReopenTitle(player);
    EXPECT_EQ(SaveData::TotalLogin.Get(), 9);

    // A date of the last bonus that cannot be read counts as no earlier login: the cycle starts again, and
    // the date is written anew; the counts of login days are never reset.
    server.Start();
    SaveData::LoginBonusGetDate.Set("rubbish");
    SaveData::ContinuousLogin.Set(40);
    ReopenTitle(player);
    EXPECT_TRUE(player.Sees("loginBonus"));
    EXPECT_EQ(std::tuple(SaveData::TotalLogin.Get(), SaveData::ContinuousLogin.Get(),
                         SaveData::ContinuousLoginSub.Get()),
              std::tuple(10, 41, 1));
    EXPECT_TRUE(player.Reads("41"));
    EXPECT_EQ(DateTime::TryParse(SaveData::LoginBonusGetDate.Get()), server.now.Date());
    player.Tap("loginBonus/ok");

    SaveData::LoginBonusGetDate.Set(server.now.AddDays(-1).ToString());
    SaveData::ContinuousLoginSub.Set(-40);
    ReopenTitle(player);
    EXPECT_EQ(SaveData::ContinuousLoginSub.Get(), 1);
    EXPECT_EQ(SaveData::TotalLogin.Get(), 11);
}

// The parameter is the notice that an earlier run dismissed for good, if any.
class Notices : public testing::TestWithParam<int> {};

TEST_P(Notices, ShowOnceARunUnlessDismissedForGood) {
    TestServer server;
    PostNotice(server, 5);
    Player player(
        {.prepare = [] { Preferences::SetInt("NoticeShowSave" + QString::number(GetParam()), 1); }});
    player.WaitForScene("Title");
    ASSERT_EQ(player.Sees("notice"), GetParam() != 5);
    if (GetParam() == 5) return;
    if (GetParam() == 4) player.Tap("notice/neverAgain");
    player.Tap("notice/close");
    EXPECT_EQ(Preferences::GetInt("NoticeShowSave5"), GetParam() == 4);
    ReopenTitle(player);
    EXPECT_FALSE(player.Sees("notice"));
}

INSTANTIATE_TEST_SUITE_P(After, Notices, testing::Values(0, 4, 5));

struct PresentRow {
    int id, kind, count;
    const char* start = "2026-01-01";
};

void AddPresents(TestServer& server, std::initializer_list<PresentRow> rows) {
    for (const PresentRow& row : rows) {
        server.Sql().Run(
            "INSERT INTO presents (id, generate_id, item_id, count, description, starts_at) "
            "VALUES (?, ?, ?, ?, 'For you', ?)",
            {row.id, SaveData::GenerateId.Get(), row.kind, row.count, QString(row.start)});
    }
}

TEST(Presents, EachKindIsCreditedOnceEvenWhenTheTitleHasGone) {
    TestServer server;
    Player player({.scene = "Setting"});
    player.Wait(0.1);
    AddPresents(server, {{2, 2, 7}, {3, 3, 234}, {4, 4, 2, "2026-01-32"}, {5, 5, 1}});
    ReopenTitle(player);
    EXPECT_TRUE(player.Find("presents")->property("news").toBool());
    player.Tap("presents");
    EXPECT_FALSE(player.Sees("present5/claim"));
    EXPECT_EQ(player.TextOf("present4/time"), "");
    // A claimed row leaves its gap: the rows below keep their places, and a second tap there claims nothing.
    const auto centreOf = [&](const QString& name) {
        const QQuickItem* item = player.Find(name);
        return item->mapToItem(Camera::Main(), item->boundingRect().center());
    };
    player.Wait(0.6);  // the box's opening
    const QPointF firstClaim = centreOf("present4/claim"), lastRow = centreOf("present1");
    player.TapAt(firstClaim);
    player.WaitUntil([&] { return !player.TryFind("present4"); });
    EXPECT_EQ(centreOf("present1"), lastRow);
    player.TapAt(firstClaim);  // on the gap
    player.Wait(0.1);
    for (const char* present : {"present3/claim", "present1/claim"}) {
        player.Tap(present);
        player.Wait(0.1);
    }
    EXPECT_TRUE(Wardrobe::Owns(*AvatarTable::GetAvatarMasterFromId(234)));
    EXPECT_EQ(SaveData::Densho.Get(), 3);
    player.Tap("presentBox/history");
    player.WaitFor("present1");
    EXPECT_FALSE(player.Sees("present1/claim") || player.Sees("present2"));

    player.Tap("presentBox/waiting");
    player.WaitFor("present2");
    server.Hang("Present/GetPresent");
    player.Tap("present2/claim");
    player.Tap("present2/claim");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() > 0; }));
    Scenes::Instance().Load("Setting");
    player.WaitForScene("Setting");
    server.Release();
    player.WaitUntil([] { return CoinsAndDiamonds() == std::pair(7, 10); });
    EXPECT_EQ(server.Forms("Present/GetPresent").size(), 4);
}

// A present that would credit nothing (a negative or no amount, a part that this version lacks) is listed for
// the player to see, but not offered: a claim would take it from the server and give nothing.
TEST(Presents, OneThatWouldCreditNothingIsNotOffered) {
    TestServer server;
    Player player({.scene = "Setting"});
    player.Wait(0.1);
    AddPresents(server, {{10, 1, -50}, {11, 2, 0}, {12, 3, 999999}, {13, 2, 3}});
    ReopenTitle(player);
    player.Tap("presents");
    player.WaitFor("present13/claim");
    for (const char* present : {"present10", "present11", "present12"}) {
        EXPECT_TRUE(player.Sees(present) && !player.Sees(QString(present) + "/claim")) << present;
    }
    EXPECT_EQ(player.log.errors.filter("cannot be credited, and is not offered").size(), 3);
    player.Tap("present13/claim");
    player.WaitUntil([] { return SaveData::Sakin.Get() == 3; });
    EXPECT_EQ(SaveData::Diamond.Get(), 0);
    EXPECT_EQ(server.Forms("Present/GetPresent").size(), 1);
}

// A present that would pass the balance's most is not offered either: the server would give it whole and the
// balance take only a part. Its row says why, and no row that cannot be collected lights the badge.
using PresentsLook = LanguageTest;
IN_EVERY_LANGUAGE(PresentsLook);

TEST_P(PresentsLook, OneThatWouldPassTheBalancesMostIsNotOfferedAndLightsNothing) {
    TestServer server;
    Player player(
        {.locale = GetParam(), .scene = "Setting", .prepare = [] { SaveData::Diamond.Set(9'999'990); }});
    player.Wait(0.1);
    AddPresents(server, {{20, 1, 50}, {21, 5, 1}});
    ReopenTitle(player);
    player.Tap("presents");
    player.WaitFor("present20/full");
    EXPECT_FALSE(player.Find("presents")->property("news").toBool());
    EXPECT_FALSE(player.Sees("present20/claim"));
    EXPECT_EQ(player.TextOf("present20/full"), Localization::GetText("presents.full"));
    player.Screenshot("presentFull");
    EXPECT_EQ(
        player.log.errors.filter("present 20 of kind 1 and count 50 would pass the balance's most").size(),
        1);
    player.Tap("presentBox/close");

    SaveData::Diamond.Set(9'999'900);
    ReopenTitle(player);
    EXPECT_TRUE(player.Find("presents")->property("news").toBool());
    player.Tap("presents");
    player.Tap("present20/claim");
    player.WaitUntil([] { return SaveData::Diamond.Get() == 9'999'950; });
    EXPECT_EQ(server.Forms("Present/GetPresent").size(), 1);
}

// The server takes a claim of 40 diamonds and its answer never reaches the game: with the parameter the
// game is killed meanwhile, else the reply comes as an error. The next opening of the box credits it, once.
class AClaimWithoutAnswer : public testing::TestWithParam<bool> {};

TEST_P(AClaimWithoutAnswer, IsCreditedOnceAtTheNextOpening) {
    const bool killed = GetParam();
    const auto claim = [](Player& player) {
        player.Tap("presents");
        player.Tap("present7/claim");
    };
    if (const auto victim = Victim::Current()) {
        Player player(
            {.profileFolder = victim->profileFolder, .prepare = [] { SaveData::GenerateId.Set("aoi"); }});
        player.WaitForScene("Title");
        claim(player);
        return player.Wait(60);
    }

    TestServer server;
    server.AddUser("aoi");
    server.Sql().Run(
        "INSERT INTO presents (id, generate_id, item_id, count, description, starts_at) VALUES (7, 'aoi', 1, "
        "40, 'For you', '2026-01-01')");
    const QTemporaryDir folder;
    std::optional<Player> player;
    if (killed) {
        server.Hang("Present/GetPresent");
        ASSERT_TRUE(Victim::RunUntilKilled(server, folder, [&] { return server.HeldReplies() > 0; }));
        server.Release();
        player.emplace(Player::Options{.profileFolder = Victim::ProfileIn(folder)});
        player->WaitForScene("Title");
    } else {
        player.emplace(Player::Options{.prepare = [] { SaveData::GenerateId.Set("aoi"); }});
        player->WaitForScene("Title");
        server.Hang("Present/GetPresent");
        claim(*player);
        ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() > 0; }));
        server.Release(500);
        player->Wait(0.5);
        EXPECT_EQ(SaveData::Diamond.Get(), 0);
    }

    for (int opening = 0; opening < 2; ++opening) {
        ReopenTitle(*player);
        player->Tap("presents");
        player->WaitFor("presentBox/status");
        EXPECT_EQ(SaveData::Diamond.Get(), 40);
    }
    player->Tap("presentBox/history");
    player->WaitFor("present7");
}

INSTANTIATE_TEST_SUITE_P(Killed, AClaimWithoutAnswer, testing::Bool());

// The same, and the row is tapped again: the history, not a second claim, settles it, and it is credited
// once.
TEST(Presents, ASecondTapOnARowWhoseClaimHadNoAnswerAsksTheHistory) {
    TestServer server;
    server.AddUser("aoi");
    server.Sql().Run(
        "INSERT INTO presents (id, generate_id, item_id, count, description, starts_at) VALUES (7, 'aoi', 1, "
        "40, 'For you', '2026-01-01')");
    Player player({.prepare = [] { SaveData::GenerateId.Set("aoi"); }});
    player.WaitForScene("Title");
    server.Hang("Present/GetPresent");
    player.Tap("presents");
    player.Tap("present7/claim");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() > 0; }));
    server.Release(500);
    player.Wait(0.5);
    ASSERT_TRUE(player.Sees("present7/claim"));
    EXPECT_EQ(SaveData::PresentClaimNote.Get(), "7_1_40");

    player.Tap("present7/claim");
    player.WaitUntil([&] { return !player.TryFind("present7"); });
    EXPECT_EQ(SaveData::Diamond.Get(), 40);
    EXPECT_EQ(server.Forms("Present/GetPresent").size(), 1);
    EXPECT_EQ(SaveData::PresentClaimNote.Get(), "");
}

TEST(Fortune, TicketsFollowTheWeights) {
    std::array<int, 4> counts{};
    for (int ticket = 0; ticket < 100; ++ticket) ++counts.at(DivineManager::RowOfTicket(ticket));
    EXPECT_EQ(counts, (std::array{55, 35, 8, 2}));
}

TEST(Fortune, AFinishedDrawStartsTheCoolDownAndAVideoRepeatsItsPrize) {
    Player player({.scene = "Title", .prepare = [] { SaveData::DivineTime.Set("rubbish"); }});
    player.Tap("fortuneButton");
    player.Tap("fortune/draw");
    player.Wait(2);
    player.Tap("fortune/close");
    player.Wait(3);
    EXPECT_EQ(CoinsAndDiamonds(), std::pair(0, 0));

    player.Tap("fortuneButton");
    player.Tap("fortune/draw");
    player.WaitFor("fortunePrize");
    const auto [coins, diamonds] = CoinsAndDiamonds();
    EXPECT_GT(coins + diamonds, 0);
    player.Wait(0.5);
    EXPECT_TRUE(player.TextOf("fortune/status").startsWith("07:59:5"));
    const QString drawnAt = SaveData::DivineTime.Get();
    player.Tap("fortunePrize/video");
    player.Tap("fortuneVideo/yes");
    WatchVideo(player);
    player.Tap("fortuneAgain/ok");
    EXPECT_EQ(CoinsAndDiamonds(), std::pair(2 * coins, 2 * diamonds));
    EXPECT_EQ(SaveData::DivineTime.Get(), drawnAt);
}

using FortuneLook = LanguageTest;

// A draw stored years ahead, as on a device whose clock was set back after a draw, is taken as one drawn now:
// the slips wait no longer than the cool-down, and a wait of days shows them. The stored draw stays, so that
// the clock coming forward again offers no draw before the cool-down since the real one.
TEST_P(FortuneLook, AFutureDrawWaitsOnlyTheCoolDown) {
    TestServer server;
    server.Sql().Run("UPDATE general_settings SET int3 = 180000 WHERE id = 5");
    Player player({.locale = GetParam(), .scene = "Title", .prepare = [] {
                       SaveData::DivineTime.Set(DateTime(2030, 1, 1, 7, 54, 4).ToString());
                   }});
    player.Wait(1);
    player.Tap("fortuneButton");
    player.Wait(0.5);
    const QString status = player.TextOf("fortune/status");
    EXPECT_TRUE(status.endsWith("02:00:00") || status.endsWith("01:59:59")) << status.toStdString();
    EXPECT_TRUE(status.startsWith("2")) << status.toStdString();
    player.Screenshot("future");
    EXPECT_EQ(SaveData::DivineTime.Get(), DateTime(2030, 1, 1, 7, 54, 4).ToString());
    // Read in every frame of the title and the slips, it is said once.
    EXPECT_EQ(player.log.lines.filter("DivineTimeSave lies ahead").size(), 1)
        << player.log.lines.filter("lies ahead").join('\n').toStdString();
}

IN_EVERY_LANGUAGE(FortuneLook);

using RewardsLook = LanguageTest;

TEST_P(RewardsLook, TheTitlesDialogsComeOneAfterAnother) {
    TestServer server;
    server.StartEvent();
    PostNotice(server, 1);
    Player player({.locale = GetParam(),
                   .prepare = [] { SaveData::ContinuousLoginSub.Set(2); },
                   .firstRun = true,
                   .loginBonus = true});
    player.WaitForScene("Title");
    player.Tap("firstRun/skip");
    QMap<QString, QString> due{{"loginBonus", "ok"}, {"notice", "close"}, {"eventDescription", "ok"}};
    while (!due.isEmpty()) {
        player.Wait(0.6);
        QStringList shown = due.keys();
        shown.removeIf([&](const QString& dialog) { return !player.Sees(dialog); });
        ASSERT_EQ(shown.size(), 1);
        player.Screenshot(shown[0]);
        player.Tap(shown[0] + '/' + due.take(shown[0]));
    }
    player.Wait(8);
    player.Screenshot("online");
    player.Tap("event");
    player.Screenshot("event");
    player.Tap("eventPanel/close");
    player.Tap("presents");
    player.Screenshot("presents");
    player.Tap("presentBox/close");
    player.Tap("fortuneButton");
    player.Screenshot("fortune");
    player.Tap("fortune/draw");
    player.Wait(1.6);
    player.Screenshot("fortune-slip");
    player.WaitFor("fortunePrize");
    player.Screenshot("fortune-prize");
}

IN_EVERY_LANGUAGE(RewardsLook);

}  // namespace
