#pragma once

#include "platform/behaviour.h"

// Lets an animation's event, or a button, lead to the title.
class AnimetionEvent : public SceneObject {
    Q_OBJECT

public:
    Q_INVOKABLE void TitleScene();
};

// Shown only in developer mode.
class DebugObjSelf : public Behaviour {
    Q_OBJECT

protected:
    void Awake() override;
};

// The last lines of the log, for developers; DebugConsole.qml gives it its look.
class DebugLogConsole : public Behaviour {
    Q_OBJECT
    VIEW_PROPERTY(QString, lines, Lines, QString())

public:
    Q_INVOKABLE void Refresh();
    void Clear();

protected:
    void Awake() override;

private:
    struct Recent;
    std::shared_ptr<Recent> recent;
    std::shared_ptr<void> listening;
};
