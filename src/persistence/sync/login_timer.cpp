/*
 * Runs the game's clock from an anchor and the real length of the frames since. TitleLogin sets
 * the anchor, Step adds up the seconds, and NowDateTime joins the two. Pausing and quitting share
 * one upload.
 */
#include "persistence/sync/login_timer.h"

#include <cmath>

#include "persistence/sync/sync_events.h"
#include "persistence/webapi/online_api.h"
#include "platform/clock.h"
#include "platform/qml_types.h"

namespace {

void Upload() {
    Online::UpdateAll();
    emit SyncEvents::Instance().uploadDue();
}

}  // namespace

DateTime LoginTimer::NowDateTime() {
    // A default DateTime stands for no login. Only whole seconds count: 90.7 in UsingTime adds 90.
    return OnlineTimerDateTime == DateTime() ? Clock::Now()
                                             : OnlineTimerDateTime.AddSeconds(std::trunc(UsingTime));
}

void LoginTimer::TitleLogin(DateTime time) {
    OnlineTimerDateTime = time;
    OnlineTimerLoginFlg = true;
    // Seconds counted from the old anchor would set the new clock ahead.
    UsingTime = 0;
}

void LoginTimer::Awake() {
    OnlineTimerDateTime = {};
    OnlineTimerLoginFlg = false;
    UsingTime = 0;
}

void LoginTimer::Step(float /*frameTime*/) {
    emit SyncEvents::Instance().realTimePassed(Clock::UnscaledDeltaTime());
    UsingTime += Clock::UnscaledDeltaTime();
}

void LoginTimer::OnApplicationPause(bool paused) {
    if (paused) Upload();
}

void LoginTimer::OnApplicationQuit() { Upload(); }

REGISTER_QML_TYPE(LoginTimer)
#include "moc_login_timer.cpp"
