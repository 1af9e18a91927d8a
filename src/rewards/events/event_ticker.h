#pragma once

#include "persistence/wire/content_records.h"
#include "platform/behaviour.h"
#include "platform/views/text_view.h"

// Runs the event's period and other players' avatar prizes across itself, from right to left, over and over.
class EventTicker : public Behaviour {
    Q_OBJECT
    SCENE_REF(TextView, commentText)
    // Units in a sixtieth of a second.
    SCENE_VALUE(float, commentSpeed, 1)

public:
    void RestTimeRec(const QList<UserEventHistory>& history);

protected:
    void Step(float frameTime) override { MoveComment(frameTime); }

private:
    void SetupMoveComment() { commentText->setX(width()); }
    void MoveComment(float frameTime);
};
