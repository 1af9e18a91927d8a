#include "persistence/storage/save_data.h"
#include "platform/clock.h"
#include "platform/scenes.h"
#include "platform/sdk/desktop_device_services.h"
#include "services/device/local_notification_controller.h"
#include "services/device/permission_controller.h"
#include "tests/support/player.h"

namespace {

using BM::Permission;

QList<int> ScheduledDelays() {
    QList<int> delays;
    for (const auto& notification : DesktopNotifications::Scheduled()) {
        // Rounds up, so that a fraction of a second passed since scheduling does not turn 432,000
        // into 431,999.
        delays << static_cast<int>(std::ceil((notification.fireTime - Clock::Now()).TotalSeconds()));
    }
    return delays;
}

TEST(Notifications, LeavingSchedulesOneSetAndComingBackClearsIt) {
    Player player({.scene = "Setting"});
    // Each pause starts at the same noon, which makes the delays comparable. They are read before
    // the game resumes, because resuming clears them.
    const auto whilePaused = [&] {
        Clock::SetNow({2026, 4, 15, 12, 0, 0});
        player.Game().SetPaused(true);
        const QList<int> delays = ScheduledDelays();
        player.Game().SetPaused(false);
        EXPECT_TRUE(ScheduledDelays().isEmpty());
        return delays;
    };
    // 432,000 seconds are five days.
    EXPECT_EQ(whilePaused(), QList{432'000});
    // Eight hours before noon, so the reminder that is due eight hours after this time has nothing
    // left to wait for.
    SaveData::DivineTime.Set("2026/04/15 04:00:00");
    EXPECT_EQ(whilePaused(), QList{432'000});
    // 1,000 seconds before noon: of the eight hours, 28,800 seconds, 27,800 remain.
    SaveData::DivineTime.Set("2026/04/15 11:43:20");
    EXPECT_EQ(whilePaused(), QList({27'800, 432'000}));
    // Switches off the five-day reminder and leaves the other one alone.
    SaveData::NoticeReturn.Set(0);
    EXPECT_EQ(whilePaused(), QList{27'800});

    player.Game().SetPaused(true);
    // Quitting while paused must neither clear the set nor schedule it a second time.
    player.Game().Quit();
    EXPECT_EQ(ScheduledDelays(), QList{27'800});
}

TEST(Notifications, OneThatFallsDueWhileMinimisedGoesToTheDesktop) {
    Player player({.scene = "Setting"});
    // The notifier is replaced by `touch`, which creates the files it is given as arguments. With
    // paths as title and text, a notification that is shown leaves a file behind.
    TestProfile::WriteSettings("DesktopServices", {{"notifier", "touch"}});
    auto* controller = Scenes::Create<LocalNotificationController>("reminders");
    const QString cancelled = Profile::Folder() + "/cancelled", shown = Profile::Folder() + "/shown";
    controller->ReserveNotification(cancelled, cancelled, 0);
    // Pausing drops what was reserved before it, so only the reservation made afterwards may be
    // shown.
    player.Game().SetPaused(true);
    controller->ReserveNotification(shown, shown, 0);
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return QFile::exists(shown); }));
    // Checked after the other file has appeared, when a notification that was not cancelled would
    // have had its chance too.
    EXPECT_FALSE(QFile::exists(cancelled));
}

// Records each request and keeps its receiver without replying, so that the test decides when the
// phone answers and with what.
struct ScriptedPermissions : PermissionService {
    static ScriptedPermissions& Installed() {
        Install(std::make_unique<ScriptedPermissions>());
        return static_cast<ScriptedPermissions&>(Instance());
    }
    void RequestPermissions(const Request& request, Receiver receiver) override {
        requests << request;
        answer = receiver;
    }

    QList<Request> requests;
    Receiver answer;
};

TEST(Permissions, OnlyTheCodeZeroGrants) {
    struct : BM::IRequestPermissionsEvent {
        void Success(const BM::PermissionList& list) override { heard = {true, list}; }
        void Failure(const BM::PermissionList& list) override { heard = {false, list}; }
        std::pair<bool, BM::PermissionList> heard;
    } listener;
    auto& phone = ScriptedPermissions::Installed();
    // CAMERA is asked for twice but must be sent once. ADD_VOICEMAIL has a prefix of its own.
    BM::RuntimePermissions::RequestPermissions(
        &listener, false, {}, {Permission::CAMERA, Permission::ADD_VOICEMAIL, Permission::CAMERA});
    EXPECT_EQ(phone.requests[0].permissions,
              QStringList({"android.permission.CAMERA", "com.android.voicemail.permission.ADD_VOICEMAIL"}));

    // A result is a list of "name,code" pairs parted by semicolons. A code that is missing or not
    // a number refuses like -1. In the mixed case the listener hears a failure that names
    // RECORD_AUDIO alone, without the granted CAMERA.
    const std::tuple<const char*, bool, Permission> cases[] = {
        {"android.permission.CAMERA,0", true, Permission::CAMERA},
        {"android.permission.CAMERA,0;android.permission.RECORD_AUDIO,-1", false, Permission::RECORD_AUDIO},
        {"android.permission.CAMERA,yes", false, Permission::CAMERA},
        {"android.permission.CAMERA", false, Permission::CAMERA},
        {"", false, Permission::ACCESS_COARSE_LOCATION}};
    for (const auto& [result, granted, permission] : cases) {
        phone.answer("OnRequestPermissionsResultRoot", result);
        EXPECT_EQ(listener.heard, std::pair(granted, BM::PermissionList{permission})) << result;
    }
}

TEST(Permissions, TheGateExplainsFromTheSecondRequestAndOpensOnSuccess) {
    Player player({.locale = "fr_FR", .scene = "Setting"});
    auto& phone = ScriptedPermissions::Installed();
    Scenes::Create<BM::PermissionControllerExtentions>("gate")->RequestPermissions();
    // The receiver is moved out before it is called, because the call makes the second request,
    // which assigns `answer` anew. Called in place, the function would be replaced while it is
    // still running.
    std::exchange(phone.answer, {})("OnNoPermissionsRoot", "");
    ASSERT_EQ(phone.requests.size(), 2);
    EXPECT_TRUE(!phone.requests[0].useDialog && phone.requests[1].useDialog);
    EXPECT_EQ(phone.requests[1].button, "OK");
    phone.answer("OnAlreadyPermissionsRoot", "");
    player.WaitForScene("NormalTikyokuSetup");
}

TEST(Permissions, TheDesktopGrantsUnlessScriptedAndARefusalWithoutASecondTryQuits) {
    Player player({.scene = "Setting"});
    auto* controller = Scenes::Create<BM::PermissionController>("permissions");
    // Without this flag a refusal is final and does not lead to another request.
    controller->_roop = false;
    player.Wait(0.1);
    EXPECT_FALSE(player.Game().HasQuit());
    // From here on the desktop replies with an error, where before it granted by default.
    TestProfile::WriteSettings("DesktopServices", {{"permissionReply", "OnRequestPermissionsErrorRoot"}});
    controller->RequestPermissions();
    player.Wait(0.1);
    EXPECT_TRUE(player.Game().HasQuit());
}

}  // namespace
