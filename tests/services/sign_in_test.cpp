#include "services/device/social_manager.h"
#include "tests/support/player.h"

namespace {

class SignIn : public LanguageTest {
protected:
    void Begin() {
        SocialManager::SignIn([this] { ++successes; }, [] { ADD_FAILURE(); });
    }
    void AwaitSuccess(int count) {
        player.WaitUntil([&] { return successes == count; });
    }

    Player player{{.locale = GetParam(), .scene = "services/ServicesStage.qml"}};
    int successes = 0;
};

}  // namespace

IN_EVERY_LANGUAGE(SignIn);

TEST_P(SignIn, AsksOnceAndKeepsTheAccountThroughALaterFailure) {
    Begin();
    player.WaitFor("testAccounts");
    player.Screenshot("accounts");
    player.Tap("testAccounts/cancel");
    AwaitSuccess(1);
    EXPECT_TRUE(player.Reads("Error Code : 15"));
    EXPECT_TRUE(player.log.Holds("spot:21"));
    EXPECT_FALSE(SocialManager::IsSignIn());

    Begin();
    player.Tap("testAccounts/Aoi");
    AwaitSuccess(2);
    const QString account = SocialManager::UserId();
    EXPECT_FALSE(account.isEmpty());

    Begin();
    AwaitSuccess(3);
    EXPECT_EQ(SocialManager::UserId(), account);

    TestProfile::WriteSettings("DesktopServices", {{"authAvailable", false}});
    Begin();
    AwaitSuccess(4);
    EXPECT_TRUE(player.log.Holds("spot:11"));
    EXPECT_EQ(SocialManager::UserId(), account);
    EXPECT_FALSE(player.log.Holds("test-token"));
}
