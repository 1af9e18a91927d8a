#pragma once

#include "platform/behaviour.h"

// The developer screen that trains the evaluation tables for as long as it is open, and saves them every
// twenty passes. A pass holds up its frame.
class LearningManager : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(int, passes, Passes, 0)
    VIEW_PROPERTY(int, savedPasses, SavedPasses, 0)
    Q_PROPERTY(QString outputFolder READ OutputFolder CONSTANT)

public:
    // It must exist.
    static QString OutputFolder();

protected:
    void Start() override { Run(Learn()); }

private:
    Routine Learn();
};
