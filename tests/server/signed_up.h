#pragma once

#include "persistence/storage/save_data.h"
#include "tests/support/test_server.h"

// A server that knows the users "ann" and "bob", and a profile that is Ann's to begin with.
class SignedUp : public testing::Test {
protected:
    SignedUp() {
        server.AddUser("bob");
        PlayAs(server.AddUser("ann"));
    }

    static void PlayAs(const QString& id) {
        SaveData::GenerateId.Set(id);
        SaveData::UserName.Set(id.toUpper());
    }

    // Lets a call without callbacks reach the server, which must take it.
    void Deliver() {
        log.errors.clear();
        TestClock::RunFrames(2);
        EXPECT_EQ(log.errors.join('\n'), "");
    }

    // One field of every row, joined by spaces.
    static QString Column(const auto& rows, auto field) {
        QStringList values;
        for (const auto& row : rows) values.append(QVariant(row.*field).toString());
        return values.join(' ');
    }

    TestServer server;
    TestProfile profile;
    LogRecorder log;
};
