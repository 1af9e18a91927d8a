#pragma once

#include "platform/behaviour.h"
#include "platform/date_time.h"
#include "platform/run_long.h"
#include "platform/views/text_view.h"
#include "rewards/prize/prize_view.h"

// One day of the seven-day card.
class LoginBonusIcon : public PrizeView {
    Q_OBJECT

public:
    enum Mark { Coming, JustTaken, Passed };
    Q_ENUM(Mark)

    VIEW_PROPERTY(Mark, mark, DayMark, Coming)
};

// One gift on the first check of each new day, by the server's calendar, from a cycle of seven.
class LoginBonusManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, loginBonusDialog)
    SCENE_REF(PrizeView, todaysGift)
    SCENE_REF(TextView, totalText)
    SCENE_REF(TextView, continuousText)
    SCENE_LIST(LoginBonusIcon, bonusCoin)

public:
    // Asks for a check, which the next screen with a manager makes.
    static void BonusLogin(DateTime loginTime) { LoginTime = loginTime; }

    // For developers: a bonus, whatever the day.
    Q_INVOKABLE void LoginBonusDebug();

protected:
    void Awake() override;
    void Step(float frameTime) override;

private:
    void Login(DateTime today);
    void GiveBonus(DateTime today);

    static inline std::optional<DateTime> LoginTime;
    static inline const RunLong fresh{LoginTime};

    // Until today's icon takes its stamp.
    int framesToStamp = 0;
};
