#pragma once

#include <array>
#include <limits>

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
    // The same for the latest turn of the player (`mine`) or of the opponent, counted on after the next has
    // begun: a move that the hub never took leaves that turn running there. Endless before the first.
    double RestOfTurn(bool mine) const;
    // For developers; the hub does not hear of it.
    Q_INVOKABLE void IncreaseTimeButton();

protected:
    void Step(float frameTime) override;

private:
    // In Clock::UnscaledTime, the opponent's turn's first and the player's own second.
    std::array<double, 2> finishTimes{std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::infinity()};
    double limitTimeHandi = 0;
};
