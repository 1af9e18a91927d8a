/*
 * Runs the player's services against a test server and compares what the device stores with what
 * the server receives. The first test covers the launch of a new installation; the others follow
 * the online rating into the binding between an account and a player. A changed rating is sent
 * once the account is signed in and the device has stored the value, so a failed write holds it
 * back until a later flush.
 */
#include "persistence/storage/save_data.h"
#include "persistence/webapi/social_api.h"
#include "persistence/wire/commerce_records.h"
#include "persistence/wire/string_format.h"
#include "services/device/social_manager.h"
#include "tests/support/full_disk.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

TEST(ServiceStartUp, AFirstLaunchCachesTheAdTableAndMakesItsReports) {
    TestServer server;
    Player player;
    player.WaitForScene("Title");

    const auto cached =
        StringFormat::Deserialize<BM::Ad::AdJson>(Preferences::GetString("AdManager.LastData"));
    // Rows are added up by spot, so two rows of 60 and 40 for one spot would give 100. Four spots
    // must each come to exactly 100.
    QMap<int, int> shares;
    for (const BM::Ad::AdDto& row : cached.adList) shares[row.spot] += row.percent;
    EXPECT_EQ(shares.values(), (QList{100, 100, 100, 100}));
    EXPECT_EQ(Preferences::GetInt("BM.User.InsertAdvertisingId"), 1);
    EXPECT_EQ(server.LastField("InstallReferrer/Register", "generate_id"), SaveData::GenerateId.Get());
    EXPECT_EQ(server.LastField("Analytics/Collect", "cd"), "Title");
    EXPECT_TRUE(player.log.Holds("ContinuousMeasurement Check End"));
    EXPECT_EQ(player.log.errors, QStringList());
}

TEST(AccountLink, FollowsTheRatingAndMovesToAnotherInstallation) {
    TestServer server;
    Player player({.scene = "services/ServicesStage.qml"});
    // The same name must yield the same account id on both installations, because the server finds
    // the binding by that id.
    const auto signIn = [&] {
        SocialManager::SignIn();
        player.Type("otherName", "Sora");
        player.Tap("useOther");
        player.WaitUntil(SocialManager::IsSignIn);
        return SocialManager::UserId();
    };
    SaveData::OnlineRate.Set(300);
    const QString account = signIn();
    ASSERT_TRUE(Await<UserSocialJson>(SocialApi::InsertUserSocial, account, server.AddUser("first"), 300));
    // Only this change comes after the binding, and it must lead to exactly one update.
    SaveData::OnlineRate.Set(420);
    player.Wait(0.1);
    EXPECT_EQ(server.Forms("Social2/UpdateRate").size(), 1);

    // Another installation remembers nothing.
    Preferences::DeleteAll();
    ASSERT_TRUE(QDir(Profile::ServicesFolder()).removeRecursively());
    const auto moved = Await<UserSocialJson>(SocialApi::UpdateGenerateId, signIn(), server.AddUser("second"));
    ASSERT_TRUE(moved && moved->userSocial);
    EXPECT_EQ(moved->userSocial->generate_id, "second");
    // The device's own copy was deleted above, so 420 can only come from the binding on the
    // server.
    EXPECT_EQ(moved->userSocial->rate, 420);
}

// A rating that the device did not keep is never sent to the account's binding, and one that it keeps once
// there is room is.
TEST(AccountLink, SendsOnlyTheRatingsThatTheDeviceKept) {
    TestServer server;
    Player player({.scene = "services/ServicesStage.qml"});
    SocialManager::SignIn();
    player.Type("otherName", "Sora");
    player.Tap("useOther");
    player.WaitUntil(SocialManager::IsSignIn);
    {
        const FullDisk full;
        EXPECT_FALSE(Preferences::Commit([] { SaveData::OnlineRate.Set(500); }));
        // This value stays in memory, unsaved, while the disk is full. The flush below stores it
        // once there is room, and 510 is then the one rating sent; the 500 whose commit failed
        // never goes out.
        SaveData::OnlineRate.Set(510);
        player.Wait(0.1);
    }
    EXPECT_EQ(server.Forms("Social2/UpdateRate").size(), 0);
    ASSERT_TRUE(Preferences::Flush());
    player.WaitUntil([&] { return server.Forms("Social2/UpdateRate").size() == 1; });
    EXPECT_EQ(server.LastField("Social2/UpdateRate", "rate"), "510");
}
