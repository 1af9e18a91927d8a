#pragma once

#include "records/local/kifu_play_set_up_manager.h"

// The scene KifuPlaySetUpDevelopMode: the set-up with the developers' tools, which list the mate chances of
// many records.
class KifuBatchTools : public KifuPlaySetUpManager {
    Q_OBJECT
    VIEW_PROPERTY(QString, debugLoadString, DebugLoadString, QString())

public:
    // For the server's records whose ids have been typed, separated by commas.
    Q_INVOKABLE void LoadDataDebug();
    // For the built-in records, into _DebugObject/LogData.csv of the data folder.
    Q_INVOKABLE void CreateTest();

private:
    void LoadEach(QStringList ids);
    Routine ListBuiltInRecords();

    RoutineHandle listing;
};
