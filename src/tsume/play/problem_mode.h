#pragma once

#include "platform/behaviour.h"

class TumeshogiGameController;

// What one way of playing mate problems adds to the board: its captions, its clock and what follows a result.
// The scene holds one of each kind, hidden, and shows the one that the problem was started in.
class ProblemMode : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QString, title, Title, QString())
    VIEW_PROPERTY(QString, timeText, Clock, QString())

public:
    // Set before Begin.
    TumeshogiGameController* game = nullptr;

    // The problem stands on the board, and its first turn is about to start.
    virtual void Begin() = 0;
    // For each frame in which the person is to move.
    virtual void Think(float frameTime);
    virtual void Finish(bool solved) = 0;
    virtual void Leave();
    virtual void Retry();
};
