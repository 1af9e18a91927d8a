#pragma once

#include <QString>

#include "rules/te.h"

// What the board and the move loop ask of online play and tell it. The online game's screen implements it and
// sets GameControllerBase::online; it is used only while `netPlay` is set.
class OnlineLink {
public:
    // Whether the local player is Black.
    virtual bool IsSente() const = 0;
    // The moves of an interrupted game are being replayed.
    virtual bool IsComebacking() const = 0;
    virtual bool IsDenshoInUse() const = 0;
    virtual bool IsUserEventRunning() const = 0;
    virtual QString EnemyId() const = 0;
    virtual QString PlayId() const = 0;

    // A move has been made and is about to slide; the clock stands still meanwhile.
    virtual void OnMoveStarted() = 0;
    // Every move is reported, the opponent's too. `turn` counts the move itself.
    virtual void SetMove(const Te& te, bool myMove, int turn) = 0;
    // After the local player's move, before the side to move changes.
    virtual void OnOwnTurnEnded() = 0;
    // After every move, also the last: the clock starts anew.
    virtual void OnTurnStarted(bool myTurn) = 0;
    virtual void SetResign() = 0;

protected:
    ~OnlineLink() = default;
};
