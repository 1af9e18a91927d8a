#pragma once

#include "rewards/events/event_box.h"
#include "rewards/prize/prize_view.h"
#include "tables/event_rewards.h"

// Lets the winner of an online game open one drawer of the event's box.
class UserEventGameJudge : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, eventBoxDialog)
    SCENE_REF(EventBox, eventBox)
    SCENE_REF(SceneObject, eventRewardGetDialog)
    SCENE_REF(PrizeView, userEventRewardItem)
    // Whether the reward dialog can go on to another reward that was drawn on this screen.
    VIEW_PROPERTY(bool, nextShown, NextShown, false)
    // A drawer that the device could not keep stays closed: the box may then be left, or tried again once
    // there is room, so that a full disk keeps no one in it.
    VIEW_PROPERTY(bool, mayLeave, MayLeave, false)

public:
    // Opens the box for a game that was won, is of a type that the event admits, and finds rewards left.
    Q_INVOKABLE void EventJudge(bool win, int eventType);
    Q_INVOKABLE void GetButton(int slotId);
    // After the last reward it shows the one for emptying the box.
    Q_INVOKABLE void RewardCloseButton();
    // Goes through the rewards that were drawn on this screen, from the first; offered once there are two.
    Q_INVOKABLE void RewardNext();
    // For developers: another drawer.
    Q_INVOKABLE void DebugButton();

private:
    void ShowReward(const NewUserEventRewardMaster& reward);

    std::vector<NewUserEventRewardMaster> userEventRewardMasterList;
    std::size_t rewardDialogOpenCount = 0;
    bool isComplete = false;
};
