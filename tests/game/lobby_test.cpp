/*
 * Follows the lobby from the title to a started game, and on the online tab up to the point where
 * a search for an opponent would begin. The fixture replaces that search with a counter, so a
 * count of 0 shows that a check stopped the player and a rise shows that all of them were passed.
 * Scripted server answers and stored values create the refusals.
 */
#include "ai/engine/m_layer.h"
#include "app/shell/game_setting.h"
#include "app/shell/shogi_singleton.h"
#include "game/setup/lobby_link.h"
#include "game/setup/online_taikyoku_set_up_manager.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/online_save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/wire/account_records.h"
#include "persistence/wire/wire_codec.h"
#include "platform/http.h"
#include "tests/support/board_player.h"
#include "tests/support/test_server.h"

namespace {

// The online tab, for a registered player.
struct OnlineLobby : testing::Test {
    // The tab is opened only once an id has been stored, since registration runs on its own after
    // the start.
    OnlineLobby() {
        LobbyLink::findInternetMatch = [this] { ++searches; };
        player.WaitUntil([] { return !SaveData::GenerateId.Get().isEmpty(); });
        player.Tap("onlineTab");
    }

    // Start raises the sign-in dialog here because no account is bound yet.
    void SignInFromTheDialog() {
        player.Tap("start");
        player.Tap("signInDialog/signIn");
        player.Tap("testAccounts/Aoi");
        player.Wait(1);
    }

    // Declared before the player, so that the server is there when the player starts and is
    // destroyed after it.
    TestServer server;
    Player player{{.scene = "NormalTikyokuSetup"}};
    int searches = 0;
};

}  // namespace

TEST(Lobby, StartsTheChosenGameFromTheTitle) {
    BoardPlayer player({.scene = "Title"});
    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
    EXPECT_EQ(std::pair(GameSetting::firstPlayer.Get(), GameSetting::laterPlayer.Get()), std::pair(-1, 0));
    player.Choose("level", 0);
    // With two persons there is no side to choose against the computer, so the choice is covered.
    EXPECT_TRUE(player.Sees("side/cover"));
    player.Choose("level", 5);
    player.Tap("side/choice1");
    player.Choose("handicap", Kyokumen::TEAI_3_HISYA);
    EXPECT_EQ(player.TextOf("side/choice1"), "下手");
    player.Tap("start");
    player.WaitForScene("NormalGame");
    // Entry 5 plays as Cpu4, because entry 0 is the person. Taking the second side gives the
    // computer Black.
    EXPECT_EQ(player.Board().playerTypes, (std::array{PlayerType::Cpu4, PlayerType::Player}));
    // The handicap removes the rook of Black only.
    EXPECT_EQ(player.Square("28").komaInf, EMPTY);
    EXPECT_EQ(player.Square("82").komaInf, EHI);
}

using EngineMissing = LanguageTest;

TEST_P(EngineMissing, TheLobbySaysOnceInARunThatTheStrongLevelsNeedIt) {
    const WithoutEngine noEngine;
    // The flag lasts for the whole process, so an earlier test may have set it.
    OnlineTaikyokuSetUpManager::toldOfMissingEngine = false;
    BoardPlayer player({.locale = GetParam(), .scene = "Title"});
    for (const bool told : {true, false}) {
        player.Tap("play");
        player.WaitForScene("NormalTikyokuSetup");
        EXPECT_EQ(player.Sees("noEngine"), told);
        if (told) player.Screenshot("noEngine");
        player.PressBack();
        // On the first visit one press closes the notice and another leaves. The second visit has
        // no notice, so one press is enough.
        if (told) player.PressBack();
        player.WaitForScene("Title");
    }
    // Level 10 still plays, but offers no hint.
    player.Tap("play");
    player.WaitForScene("NormalTikyokuSetup");
    player.Choose("level", 11);
    player.Tap("start");
    player.WaitForScene("NormalGame");
    EXPECT_EQ(player.Board().playerTypes[1], PlayerType::Cpu10);
    EXPECT_FALSE(player.Find<ButtonView>("hint")->Interactable());
    player.Screenshot("noEngine");
}

IN_EVERY_LANGUAGE(EngineMissing);

TEST_F(OnlineLobby, TheBackKeyClosesADialogFirstAndThenReturnsToTheTitle) {
    player.Tap("host");
    player.PressBack();
    EXPECT_FALSE(player.Sees("hostDialog"));
    // Gives a scene change time to happen, to show that the first press closed the dialog and did
    // nothing more.
    player.Wait(1);
    EXPECT_TRUE(player.Sees("host"));
    player.PressBack();
    player.WaitForScene("Title");
}

TEST_F(OnlineLobby, AFriendRoomNeedsAKeyAndPassesTheChecksInOrder) {
    player.Tap("host");
    // Three characters are one too few, and the refusal must not switch to friend mode.
    player.Type("hostDialog/key", "abc");
    player.Tap("hostDialog/enter");
    EXPECT_TRUE(player.Reads("4文字以上"));
    EXPECT_FALSE(LobbyLink::FriendMode);
    player.Type("hostDialog/key", "abcd");

    // All three obstacles are set at once. Each remedy lifts only the one just reported, so the
    // dialogs also prove the order of the checks.
    LobbyLink::disconnectLockJudge = [] { return true; };
    SaveData::OnlineMaintenance.Set(1);
    SaveData::OnlineServerVersion.Set(17);
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"penaltyDialog/ok", [] { LobbyLink::disconnectLockJudge = {}; }},
        {"maintenanceDialog/ok", [] { SaveData::OnlineMaintenance.Set(0); }},
        {"updateDialog/no", [] { SaveData::OnlineServerVersion.Set(16); }}};
    for (const auto& [button, remedy] : refusals) {
        player.Tap("hostDialog/enter");
        player.Tap(button);
        remedy();
    }
    player.Tap("hostDialog/enter");
    // A name with a comma is refused and the dialog stays open for another try.
    player.Type("nameDialog/name", "a,b");
    player.Tap("nameDialog/ok");
    EXPECT_EQ(searches, 0);
    player.Type("nameDialog/name", "松風");
    player.Tap("nameDialog/ok");
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(LobbyLink::FriendPassword, "abcd");

    // The same request without a connection must end in an error code.
    Http::SetReachable(false);
    player.Tap("hostDialog/enter");
    EXPECT_TRUE(player.Reads("Error Code : 14"));
}

TEST_F(OnlineLobby, ARandomMatchBindsTheAccountAndTakesItOverFromAnotherInstallation) {
    SaveData::UserName.Set("松風");
    SignInFromTheDialog();
    EXPECT_TRUE(player.log.Holds("insertUserSocialSuccess"));
    EXPECT_EQ(searches, 1);

    ServerSave::SocialManagerActive.Set(1);
    // A new id with the same account stands for a second installation.
    SaveData::GenerateId.Set(server.AddUser("second"));
    // The rate of 900 held here must give way to the 250 that comes with the account, and the rank
    // must follow the new rate.
    SaveData::OnlineRateTakeover.Set(900);
    SaveData::OnlineRank.Set(MyPageData::RateToRankIndex(900));
    player.Tap("start");
    player.WaitUntil([&] { return searches == 2; });
    EXPECT_TRUE(player.log.Holds("generateIdUpdateSuccess"));
    EXPECT_EQ(SaveData::OnlineRate.Get(), 250);
    EXPECT_EQ(SaveData::OnlineRank.Get(), MyPageData::RateToRankIndex(250));
}

TEST_F(OnlineLobby, ABarredAccountIsToldSoAlsoWhenItSignsInFromTheDialog) {
    SaveData::UserName.Set("松風");
    UserSocialJson barred;
    barred.userSocial = {.google = "id",
                         .generate_id = SaveData::GenerateId.Get(),
                         .ng_message = "規約違反",
                         .ng_datetime = "2026-04-01T09:30:00",
                         .ng = 1};
    // The prepared answer bars the account at the moment it signs in, so no search may start.
    server.AnswerWith("Social2/GetUserSocial", Wire::Pack(barred));
    SignInFromTheDialog();
    EXPECT_EQ(player.TextOf("barredDialog/message"), "規約違反");
    // The date is shown with slashes, and a space replaces the T of the stored form.
    EXPECT_TRUE(player.TextOf("barredDialog/date").endsWith("\n2026/04/01 09:30:00"));
    EXPECT_EQ(searches, 0);
}

TEST_F(OnlineLobby, AFailedBindingShowsItsCode) {
    // Binding fails after the sign-in itself has worked, so the dialog closes and only the error
    // remains.
    server.Refuse("Social2/InsertUserSocial");
    SignInFromTheDialog();
    EXPECT_TRUE(player.Reads("Error Code : 2"));
    EXPECT_FALSE(player.Sees("signInDialog"));
    EXPECT_EQ(searches, 0);
}

TEST(Lobby, AStoredLevelBeyondTheLevelsIsShownAndPlayedAsTheNearestOne) {
    // The list runs from 0 to 16, so 99 becomes 16 and plays as Cpu15, while -7 becomes 0, a
    // second person.
    for (const auto& [stored, shown, played] :
         {std::tuple{99, 16, PlayerType::Cpu15}, {-7, 0, PlayerType::Player}}) {
        BoardPlayer player(
            {.scene = "Title", .prepare = [stored] { SaveData::cpuLevelOriginal.Set(stored); }});
        player.Tap("play");
        player.WaitForScene("NormalTikyokuSetup");
        EXPECT_EQ(player.Find("level")->property("value").toInt(), shown);
        player.Tap("start");
        player.WaitForScene("NormalGame");
        EXPECT_EQ(player.Board().playerTypes, (std::array{PlayerType::Player, played}));
        if (played != PlayerType::Player) {
            // Names are counted without the person's entry, so entry 16 has the name of level 15.
            EXPECT_TRUE(player.TextOf("farSeat/name").endsWith(ShogiSingleton::PlayerName(shown - 1)));
        }
    }
}
