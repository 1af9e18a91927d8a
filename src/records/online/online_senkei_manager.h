#pragma once

#include "records/online/online_record_list.h"

// The scene OnlineSenkeiKifu: the online games in which the opening OpenSenkei_ID was built.
class OnlineSenkeiManager : public OnlineRecordList {
    Q_OBJECT

public:
    // For developers: two fixed rows in place of the server's.
    Q_INVOKABLE void Test();

protected:
    void Start() override;
    void SetUp() override;
    void LeaveFirstList() override;
};
