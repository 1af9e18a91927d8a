#pragma once

#include "platform/behaviour.h"
#include "platform/date_time.h"
#include "platform/run_long.h"

// The clock of all daily logic: the time of the last login plus the real time since, so that setting the
// device's clock cannot move the player into another day. One lives for the whole run; it also uploads the
// player's data when the game pauses or quits.
class LoginTimer : public Behaviour {
    Q_OBJECT

public:
    using Behaviour::Behaviour;

    // The device's time until the first login.
    static DateTime NowDateTime();
    // Anchors the clock, and raises the flag for the title screen to take down.
    static void TitleLogin(DateTime time);

    static inline DateTime OnlineTimerDateTime;
    static inline bool OnlineTimerLoginFlg = false;
    static inline double UsingTime = 0;  // seconds since the login
    static inline const RunLong fresh{OnlineTimerDateTime, OnlineTimerLoginFlg, UsingTime};

private:
    // A run begins without a login.
    void Awake() override;
    void Step(float frameTime) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
