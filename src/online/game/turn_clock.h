#pragma once

#include "platform/behaviour.h"

// The time left for the move in hand. It only shows it: the hub says when a player has run out.
class TurnClock : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(bool, running, Running, false)
    VIEW_PROPERTY(bool, myTurn, MyTurn, false)
    VIEW_PROPERTY(float, fill, Fill, 1)
    // The last seconds; empty before them.
    VIEW_PROPERTY(QString, countText, CountText, QString())

public:
    // The display stands still while a piece slides.
    bool timerAnimating = false;

    // A turn of `budget` seconds, of which `rest` are left. The thinking time of the turn before is counted.
    void InitNetTime(bool isMyTurn, float budget, float rest);
    // Below 0 once the time has passed; endless while the clock is not running.
    double GetRestTime() const;
    // For developers; the hub does not hear of it.
    Q_INVOKABLE void IncreaseTimeButton();

protected:
    void Step(float frameTime) override;

private:
    // In Clock::UnscaledTime.
    double netPlayFinishTime = 0;
    double limitTimeHandi = 0;
};
