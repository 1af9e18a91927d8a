#pragma once

#include <optional>

#include "platform/behaviour.h"
#include "platform/whole_file.h"

// The developer screen that runs CheckmateAnalyzer over the model games, one a frame, and writes a line for
// each.
class CheckmateAnalyzeTester : public Behaviour {
    Q_OBJECT
    // The lines written since the screen opened, and the games in one run.
    VIEW_PROPERTY(int, count, Count, 0)
    VIEW_PROPERTY(int, total, Total, 0)
    VIEW_PROPERTY(bool, busy, Busy, false)
    // Why the last run stopped before its end, while no later run has begun: the storage was full, or else
    // the system's reason. A run that stops takes its lines back, so the file holds whole runs only.
    VIEW_PROPERTY(bool, stopped, Stopped, false)
    VIEW_PROPERTY(bool, storageFull, StorageFull, false)
    VIEW_PROPERTY(QString, stopReason, StopReason, QString())
    Q_PROPERTY(QString outputPath READ OutputPath CONSTANT)

public:
    // It must exist.
    static QString OutputFolder();
    static QString OutputPath() { return OutputFolder() + "/NewStageData.csv"; }

    // A second run appends to the lines of the first.
    Q_INVOKABLE void Test();

protected:
    void Start() override;

private:
    Routine AnalyzeAll();
    bool TextSave(const std::string& txt);
    // Cuts the file back to what it held before the run, and says why the run stopped.
    void TakeBackTheRun(qint64 sizeBefore, int countBefore, const WholeFile::Fault& fault);
    std::optional<WholeFile::Fault> fault;

    std::vector<std::string> kifuStrings;
};
