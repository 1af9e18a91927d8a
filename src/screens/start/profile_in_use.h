#pragma once

#include "platform/behaviour.h"

// The window that turns a second game on a profile away, in the language that the profile's player chose, for
// a game started from the desktop, whose terminal nobody reads.
class ProfileInUse : public Behaviour {
    Q_OBJECT

public:
    // Shows it until it is closed, and returns the exit code of a game that was turned away.
    static int Tell(const QString& folder);

    Q_INVOKABLE void Close();

protected:
    void Start() override;
};
