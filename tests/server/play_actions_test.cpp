/*
 * Calls the web API as the game client does, against a test server, and checks the replies for
 * accounts, profiles, rankings, tags, openings and problem statistics. Calls that give a reply are
 * awaited on the spot. Others return nothing, so Deliver() must run before their effect is read or
 * the clock and the player change. PlayAs() switches the account in whose name the following calls
 * are made, and server.now sets the date under which the server files them.
 */
#include "persistence/webapi/online_api.h"
#include "persistence/webapi/online_tag_api.h"
#include "persistence/webapi/ranking_api.h"
#include "persistence/webapi/senkei_api.h"
#include "persistence/webapi/social_api.h"
#include "persistence/webapi/stage_win_rate_api.h"
#include "tables/avatar_data.h"
#include "tests/server/signed_up.h"

namespace {

using PlayActions = SignedUp;
using namespace BM;

TEST_F(PlayActions, AnAccountIsLinkedMovedAndBarred) {
    using namespace SocialApi;
    // An unknown id still gets a reply, with no link in it, whereas changing the rate of such an
    // id fails.
    EXPECT_FALSE(Await<UserSocialJson>(GetUserSocial, "g").value().userSocial);
    EXPECT_FALSE(Await<WebReply>(UpdateRate, "g", 1));
    EXPECT_EQ(Await<UserSocialJson>(InsertUserSocial, "g", "ann", 250)
                  .value()
                  .userSocial->GetId(SocialType::GoogleSignIn),
              "g");
    // An id that is already linked cannot be inserted again for another user.
    EXPECT_FALSE(Await<UserSocialJson>(InsertUserSocial, "g", "bob", 250));
    EXPECT_TRUE(Await<WebReply>(UpdateUserSocial, "g", "ann", 900));
    // There is no WHERE, so all accounts are barred.
    server.Sql().Run(
        "UPDATE accounts SET ng = 1, ng_message = 'Barred', ng_datetime = '2026-05-01 00:00:00'");

    // The link passes from ann to bob with the rate of 900 that was set while it was ann's.
    const UserSocialDto link = *Await<UserSocialJson>(UpdateGenerateId, "g", "bob").value().userSocial;
    EXPECT_EQ(std::tuple(link.generate_id, link.rate, link.ng, link.ng_message),
              std::tuple("bob", 900, 1, "Barred"));
    EXPECT_EQ(link.GetNGDatetime(), DateTime(2026, 5, 1));
}

TEST_F(PlayActions, ProfilesAreKeptAndShown) {
    // An outfit that does not read goes out as the one that the screens show.
    SaveData::OnlineIcon.Set("plain");
    const QString plain = AvatarData::Default(SaveData::OnlineIconSexType.Get()).ToString();
    AvatarData fancy = AvatarData::Default(SaveData::OnlineIconSexType.Get());
    fancy.hair = 3;
    Online::UpdateAll();
    Deliver();
    EXPECT_EQ(Await<OnlineJson>(Online::GetOnline, "ann").value().onlineList.at(0).icon, plain);
    PlayAs("bob");
    SaveData::OnlineIcon.Set(fancy.ToString());
    SaveData::OnlineRate.Set(1450);
    SaveData::SenkeiIDBest.Set(47);
    SaveData::Sakin.Set(8);
    // UpdateAll is not called for bob. This check is the one request between his new settings and
    // the look at his profile, which must already show them.
    const auto info = Await<Shogi::OnlineInfoJson>(Online::CheckServerInformation).value();
    EXPECT_EQ(info.onlineInfoList.at(0).online_ver, SaveData::OnlineLocalVersion);
    EXPECT_TRUE(info.mst_server_no > 0 && info.friend_server_no > 0 && info.server_no == 0);

    const OnlineDto bob = Await<OnlineJson>(Online::GetOnline, "bob").value().onlineList.at(0);
    EXPECT_EQ(std::tuple(bob.name, bob.rate, bob.tactics, bob.icon, bob.douka),
              std::tuple("BOB", 1450, 47, fancy.ToString(), 8));
    const auto names = [](const auto& reply) {
        return Column(reply.value().userList, &RankingCustomUserDto::name);
    };
    EXPECT_EQ(names(Await<RankingCustomUserJson>(Ranking::GetUserProfileList, "ann")), "ANN");
    EXPECT_EQ(names(Await<RankingCustomUserJson>(Ranking::GetUserIconProfileListLatest, "a", "b")),
              "BOB ANN");
    // Ann's outfit is the plain one passed here, and she is left out; bob's differs by its hair.
    EXPECT_EQ(names(Await<RankingCustomUserJson>(Ranking::GetUserIconProfileListRandom, "a", plain)), "BOB");

    const auto online = [] {
        return Column(Await<Shogi::OnlineStatusJson>(Online::GetOnlineStatus).value().list,
                      &Shogi::OnlineStatusDto::num);
    };
    EXPECT_EQ(online(), "0 0 0 0 0 0 0 1 0 0 0 0 0 0 0");
    // A player counts as online for less than an hour after being heard from.
    server.now = server.now.AddHours(1);
    EXPECT_FALSE(online().contains('1'));
}

TEST_F(PlayActions, WinsAreRankedByDayAndMonth) {
    const DateTime today(2026, 5, 31, 9, 0, 0);
    // The days run from oldest to newest: bob on 30 April, ann on 1 May and 30 May, bob on 31 May.
    // May thus gives ann 2 and bob 1, and bob's April win must not count. The loop ends with bob
    // as the player and the clock at today, which the rename and myRanking below rely on.
    for (const auto& [user, daysAgo] : {std::pair("bob", 31), {"ann", 30}, {"ann", 1}, {"bob", 0}}) {
        PlayAs(user);
        server.now = today.AddDays(-daysAgo);
        Ranking::InsertRankingList();
        Deliver();
    }
    SaveData::UserName.Set("Robert");
    Ranking::UpDateRankingNameList();
    Deliver();

    const auto monthly = Await<RankingJson>(Ranking::GetRankingList, today, Ranking::kMonthly).value();
    // The new name also appears on a win that was entered before the rename.
    EXPECT_EQ(Column(monthly.rankingList, &RankingDto::user_name), "ANN Robert");
    EXPECT_EQ(Column(monthly.rankingList, &RankingDto::score), "2 1");
    EXPECT_EQ(monthly.myRanking.value().score_daily, 1);
    const auto yesterday =
        Await<RankingJson>(Ranking::GetRankingList, today.AddDays(-1), Ranking::kDaily).value();
    EXPECT_EQ(Column(yesterday.rankingList, &RankingDto::generate_id), "ann");
    EXPECT_FALSE(
        Await<RankingJson>(Ranking::GetRankingList, today.AddMonths(1), Ranking::kMonthly).value().myRanking);
}

TEST_F(PlayActions, ATagIsMadeLikedPaidForChangedAndDeleted) {
    using namespace OnlineTag;
    const auto comments = [](const auto& reply) {
        return Column(reply.value().onlineTagList, &OnlineTagDto::tag_comment);
    };
    // Likes that the owner has not yet collected: the total less those already fetched.
    const auto likes = [] {
        const OnlineTagLikeDto tag =
            Await<OnlineTagLikeJson>(GetOnlineTagOwnerLikeList, "ann").value().onlineTagList.at(0);
        return tag.like_count - tag.like_get;
    };
    const NewTag first{
        .play_id = "r_1", .owner_id = "ann", .owner_rank = 7, .tag_trun = 9, .tag_comment = "one"};
    // The rank is sent as a number and comes back as text.
    EXPECT_EQ(Await<OnlineTagJson>(InsertOnlineTag, first).value().onlineTagList.at(0).owner_rank, "7");
    EXPECT_TRUE(Await<OnlineTagJson>(InsertOnlineTag,
                                     NewTag{.play_id = "r_1", .owner_id = "bob", .tag_comment = "two"}));
    EXPECT_EQ(comments(Await<OnlineTagJson>(GetOnlineTagAllList, "")), "two one");
    EXPECT_TRUE(Await<OnlineTagJson>(UpdateOnlineTagNG, 2, "r_1"));
    // The argument lists the ids to leave out, with an underscore after each. Tag 2 goes, and 40
    // matches nothing. The NG mark alone does not remove a tag, since "two" is back in the reply
    // to the owner's change below.
    EXPECT_EQ(comments(Await<OnlineTagJson>(GetOnlineTagAllList, "2_40_")), "one");

    PlayAs("bob");
    EXPECT_TRUE(Await<OnlineTagJson>(UpdateOnlineTagLikeUP, 1, "r_1"));
    PlayAs("ann");
    EXPECT_EQ(likes(), 1);
    EXPECT_TRUE(Await<OnlineTagJson>(UpdateOnlineTagLikeGET, "ann"));
    EXPECT_EQ(likes(), 0);

    EXPECT_EQ(comments(Await<OnlineTagJson>(UpdateOnlineTagOwner, 1, "r_1", "ANN", 3, "7776FU", "new")),
              "two new");
    PlayAs("bob");
    // The id is not enough: the game named must be the one the tag belongs to.
    EXPECT_FALSE(Await<OnlineTagJson>(UpdateOnlineTagDelete, 2, "another game"));
    EXPECT_EQ(comments(Await<OnlineTagJson>(UpdateOnlineTagDelete, 2, "r_1")), "new");
}

TEST_F(PlayActions, OpeningsAreCounted) {
    // Joins three columns with slashes: opening ids, times reported and wins.
    const auto rates = [](int days) {
        const auto rows = Await<SenkeiRateJson>(SenkeiRate::GetSenkeiRateList, days).value().senkeiRateList;
        return Column(rows, &SenkeiRateDto::senkei_id) + '/' + Column(rows, &SenkeiRateDto::count) + '/' +
               Column(rows, &SenkeiRateDto::win);
    };
    SenkeiRate::SendSenkeiRate("267,46", 1);
    Deliver();
    server.now = server.now.AddDays(7);
    SenkeiRate::SendSenkeiRate("46", 0);
    Senkei::SendSenkei(
        {.generate_id = "ann", .play_id = "r_1", .senkei_id_1 = 46, .kakoi_id_1 = 267, .ibifuri = 1});
    Senkei::SendSenkei({.generate_id = "bob", .play_id = "r_1", .senkei_id_1 = 46, .ibifuri_enemy = 1});
    Senkei::SendSenkei({.generate_id = "bob", .play_id = "r_2", .senkei_id_1 = 6});
    Deliver();

    // Id 0 totals the reports: 2 sent, 1 won. Opening 46 was in both and 267 in the won one.
    // Passing 0 sets no limit of days, while 7 already drops the report sent exactly seven days
    // before.
    EXPECT_EQ(rates(0), "0 46 267/2 2 1/1 1 1");
    EXPECT_EQ(rates(7), "0 46/1 1/0 0");
    EXPECT_EQ(Column(Await<SenkeiJson>(Senkei::GetSenkeiIdList, 46).value().senkeiList, &SenkeiDto::play_id),
              "r_1");
    const IbifuriDto rooks = Await<IbifuriJson>(Ibifuri::GetIbifuriList).value().ibifuriList.at(0);
    // Both players reported r_1, but it counts once, with one ranging rook and one static. Neither
    // side of r_2 ranges its rook, which makes 1 + 2 = 3 static and 1 ranging, four sides for two
    // games.
    EXPECT_EQ(std::pair(rooks.ibisha, rooks.furibisha), std::pair(3, 1));
}

TEST_F(PlayActions, AttemptsAreCountedForEachProblem) {
    using namespace StageWinRate;
    for (const int lose : {1, 0, 0}) UpdateStageWinRate(2, kTableNames[2], 12, lose);
    Deliver();
    const StageWinRateDto stage =
        Await<StageWinRateJson>(GetStageWinRate, 12, kTableNames[2]).value().stageWinRateList.at(0);
    // One loss out of three attempts: int01 counts the losses and int02 the attempts.
    EXPECT_EQ(std::pair(stage.int01, stage.int02), std::pair(1, 3));
    // Problem 12 of another table has a count of its own, so nothing is found there.
    EXPECT_TRUE(
        Await<StageWinRateJson>(GetStageWinRate, 12, kTableNames[0]).value().stageWinRateList.isEmpty());
}

}  // namespace
