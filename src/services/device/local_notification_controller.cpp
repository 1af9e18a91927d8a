/*
 * Schedules reminders when the app is paused or quits, and clears them when it starts or resumes,
 * so they wait only while the player is away. SetNotification works out both delays anew from the
 * save data, and ReserveNotification turns each delay into a moment and hands it to the
 * notification service. The channel is registered on the way to the first reminder.
 */
#include "services/device/local_notification_controller.h"

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/login_timer.h"
#include "platform/clock.h"
#include "platform/sdk/device_services.h"

namespace {

// Registration and sending must name the same channel.
constexpr char ChannelId[] = "channelId";
constexpr Trilingual kTitle{"松風将棋", "Shogi", "将棋"};
constexpr Trilingual kFortuneText{"おみくじが引けるよ！運勢を確かめよう！", "Let's draw Fortune slip!",
                                  "可以抽签哟!确认运势吧!"};
constexpr Trilingual kReturnText{"将棋の時間にしませんか？", "Let's play Shogi.", "下将棋的时间吧?"};

struct NotificationMaster {
    bool isUse;
    int timeSeconds;
    int checkSeconds;
    Trilingual message;
};

// The seconds until the next fortune, by the server's clock; 0 when there is nothing to wait for.
int GetTime1() {
    const DateTime now = LoginTimer::NowDateTime();
    const std::optional<DateTime> lastDraw = SaveData::DivineTime.Read(now);
    if (!lastDraw) return 0;
    // With a cool time of 3600 seconds, a draw at 12:00 seen at 12:40 leaves 1200.
    const TimeSpan wait = lastDraw->AddSeconds(ServerSave::ServerDivineCoolTime.Get()) - now;
    // The limits are applied while the value is still a double, because casting one outside the
    // range of int is undefined. A wait that is over becomes 0.
    return static_cast<int>(std::clamp<double>(wait.TotalSeconds(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

void LocalNotificationController::Start() { NotificationAllCancel(); }

void LocalNotificationController::SetNotification() {
    // A pause followed by a quit comes here twice; clearing first leaves one set of reminders
    // instead of two.
    NotificationAllCancel();
    // The developer mode is known only once the login has been answered, so it is asked for here.
    const bool checking = check && SaveData::DebugMode;
    const NotificationMaster reminders[] = {{.isUse = SaveData::NoticeDivine.Get() == 1,
                                             .timeSeconds = GetTime1(),
                                             .checkSeconds = 10,
                                             .message = kFortuneText},
                                            {.isUse = SaveData::NoticeReturn.Get() == 1,
                                             .timeSeconds = SaveData::NoticeReturnTime,
                                             .checkSeconds = 20,
                                             .message = kReturnText}};
    for (const NotificationMaster& reminder : reminders) {
        const int delay = checking ? reminder.checkSeconds : reminder.timeSeconds;
        // While checking, both reminders go out, after 10 and 20 seconds, whatever the player has
        // switched off. Otherwise a delay of 0 sends nothing, as there is no later moment to
        // announce.
        if ((checking || reminder.isUse) && delay > 0)
            ReserveNotification(kTitle.Now(), reminder.message.Now(), delay);
    }
}

void LocalNotificationController::ReserveNotification(const QString& title, const QString& text,
                                                      int afterSec) {
    // Android needs the channel to exist before a notification is posted to it, so this comes
    // first.
    InitializeIfNeed();
    // The caller passes a length of time, not a moment, so the server's clock behind the fortune's
    // wait need not agree with this one.
    NotificationService::Instance().Send(
        {title, text, "icon_s_0", "icon_b_0", Clock::Now().AddSeconds(afterSec)}, ChannelId);
}

void LocalNotificationController::InitializeIfNeed() {
    // The exchange sets the flag and returns its old value, so only the first call on this object
    // registers the channel.
    if (std::exchange(_isInitialized, true)) return;
    NotificationService::Instance().RegisterChannel(
        {ChannelId, "Shogi Channel 1", "Shogi Channel Number 1", NotificationService::kHighImportance});
}

void LocalNotificationController::NotificationAllCancel() { NotificationService::Instance().CancelAll(); }

REGISTER_QML_TYPE(LocalNotificationController)
#include "moc_local_notification_controller.cpp"
