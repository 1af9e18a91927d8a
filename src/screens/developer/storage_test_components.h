#pragma once

#include "platform/behaviour.h"

// What `shogi --tool storage` tries out.
namespace DevTest {

// Logs the order of a timed wait and of a step on a worker thread.
class Test : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void TestTaskA() { Run(Task("A")); }
    Q_INVOKABLE void TestTaskB() { Run(Task("B")); }

private:
    static Routine Task(QString name);
};

// As it starts, makes this device hold the backup whose uid the settings "StorageTest" give, if they give
// one.
class TestUid : public Behaviour {
    Q_OBJECT

protected:
    void Start() override;
};

// Measures how much text the preference store takes.
class PlayerPlefsDataTest : public SceneObject {
    Q_OBJECT

public:
    Q_INVOKABLE void TestDataSave();
    // Logs the length of all that it has read.
    Q_INVOKABLE void TestDataLoad();
};

// The newest lines of the log, from whichever thread.
class LogTail : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QStringList, lines, Lines, QStringList())

public:
    LogTail();

private:
    std::shared_ptr<void> listening;
};

}  // namespace DevTest
