#pragma once

#include "rewards/avatar/avatar_item.h"
#include "rewards/events/current_event.h"
#include "rewards/events/event_box.h"
#include "rewards/events/event_ticker.h"

// The title's side of the event: it fetches the events, shows the current one and takes it down at its end.
class UserEventManager : public Behaviour, public CurrentEvent {
    Q_OBJECT
    SCENE_REF(SceneObject, descriptionDialog)
    SCENE_REF(SceneObject, contentDialog)
    SCENE_REF(EventBox, eventBox)
    SCENE_REF(EventTicker, ticker)
    SCENE_REF(AvatarItem, completeAvatar)
    // Whether there is an event with a box, and so a button.
    VIEW_PROPERTY(bool, eventShown, EventShown, false)
    VIEW_PROPERTY(QString, descriptionTitleText, DescriptionTitleText, QString())
    VIEW_PROPERTY(QString, descriptionMessageText, DescriptionMessageText, QString())
    VIEW_PROPERTY(QString, descriptionPeriodText, DescriptionPeriodText, QString())
    VIEW_PROPERTY(QString, descriptionAttentionText, DescriptionAttentionText, QString())
    VIEW_PROPERTY(QString, restTimeText, RestTimeText, QString())
    VIEW_PROPERTY(QString, restNumText, RestNumText, QString())

protected:
    void Start() override { UserEventGet(); }
    void Step(float /*frameTime*/) override { UserEventTimerUpdate(); }

private:
    void UserEventGet();
    void UserEventSet();
    void FetchHistory(int eventId);
    void UserEventTimerUpdate();
};
