#pragma once

#include "online/profile/online_vs_profile.h"
#include "platform/behaviour.h"

// Shows the rating move from what it was before a game to what has been saved since. RatingPage.qml is its
// look.
class ResultMyPage : public Behaviour {
    Q_OBJECT
    SCENE_REF(OnlineVsProfile, card)
    VIEW_PROPERTY(QString, plusRateText, PlusRateText, QString())
    VIEW_PROPERTY(QString, plusRateAdjustText, PlusRateAdjustText, QString())
    VIEW_PROPERTY(bool, ratePlus, RatePlus, true)
    VIEW_PROPERTY(bool, atMaxRate, AtMaxRate, false)

public:
    // Opens the page, unless the game was one between friends.
    void Initialize(int oldRank, int oldRate);

signals:
    void rankChanged();

private:
    Routine Animate(int oldRank, int oldRate);
    void ShowChange(int rateChangeInt);
    void ShowRate(int rate);

    RoutineHandle animation;
};
