#pragma once

#include "platform/behaviour.h"

// The developer screen that runs CheckmateAnalyzer over the model games, one a frame, and writes a line for
// each.
class CheckmateAnalyzeTester : public Behaviour {
    Q_OBJECT
    // The lines written since the screen opened, and the games in one run.
    VIEW_PROPERTY(int, count, Count, 0)
    VIEW_PROPERTY(int, total, Total, 0)
    VIEW_PROPERTY(bool, busy, Busy, false)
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

    std::vector<std::string> kifuStrings;
};
