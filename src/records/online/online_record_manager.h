#pragma once

#include "records/online/online_record_list.h"

// The online games of one player, the one that RecordBrowser names. PlayerRecordList.qml is its look.
class OnlineRecordManager : public OnlineRecordList {
    Q_OBJECT

public:
    // For developers: reviews a fixed game, and lists the game of a record id or of a play id.
    Q_INVOKABLE void DebugPlayButton();
    Q_INVOKABLE void GetOnlineRecodeListID(const QString& recordId);
    Q_INVOKABLE void GetOnlineRecordPlayIDOnlyList(const QString& playId);

protected:
    void Start() override;
    void SetUp() override;
};
