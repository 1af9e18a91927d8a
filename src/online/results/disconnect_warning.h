#pragma once

#include "platform/behaviour.h"

// Warns a player who leaves games, and locks out one who does so often. While shown it counts the lock down.
class DisconnectWarning : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(SceneObject, disconnectWarningDialog)
    VIEW_PROPERTY(QString, disconnectWarningText, DisconnectWarningText, QString())
    VIEW_PROPERTY(QString, onlinePenaltyRestTimeText, OnlinePenaltyRestTimeText, QString())

public:
    // Whether online play is locked; a lock that has run out is lifted.
    static bool DisconnectLockJudge();
    // Locks it when 8 or more of the last ten results are the player's own disconnections.
    static void PenaltySet();

    // For the disconnection that has just been booked.
    void DialogSet();
    Q_INVOKABLE void DebugPenaltyUnlock();

protected:
    void Step(float frameTime) override;
};
