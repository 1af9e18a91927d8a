#pragma once

#include "ai/tools/ai_for_learning.h"
#include "platform/behaviour.h"

// The developer screen that trains the evaluation tables for as long as it is open, and saves them every
// twenty passes. A pass holds up its frame.
class LearningManager : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(int, passes, Passes, 0)
    VIEW_PROPERTY(int, savedPasses, SavedPasses, 0)
    // The pass whose tables could not be saved, while no later save has succeeded; 0 otherwise.
    VIEW_PROPERTY(int, unsavedPass, UnsavedPass, 0)
    // Why: the storage was full, or else the system's reason.
    VIEW_PROPERTY(bool, storageFull, StorageFull, false)
    VIEW_PROPERTY(QString, unsavedReason, UnsavedReason, QString())
    // Whether the tables of an earlier save are there, as they were.
    VIEW_PROPERTY(bool, earlierKept, EarlierKept, false)
    Q_PROPERTY(QString outputFolder READ OutputFolder CONSTANT)

public:
    // It must exist.
    static QString OutputFolder();

protected:
    void Start() override { Run(Learn()); }

private:
    Routine Learn();
    // Both tables, each whole or as it was.
    void Save(const AIforLearning& ai);
};
