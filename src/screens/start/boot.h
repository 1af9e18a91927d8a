#pragma once

#include "platform/behaviour.h"

// The boot scene: it makes the run-long objects and goes on to the title once the server has answered, or
// has had its time.
class Main : public Behaviour {
    Q_OBJECT

public:
    static void CreateRunLongObjects();

protected:
    void Awake() override { CreateRunLongObjects(); }
    void Start() override { Run(Boot()); }

private:
    Routine Boot();
};
