#pragma once

#include "platform/behaviour.h"

// Hands the back key to the handlers that its screen has registered.
class EscapeManager : public Behaviour {
    Q_OBJECT

public:
    static inline QPointer<EscapeManager> instance;
    // While it answers true the key does nothing. The game loop sets it, for online and ended games.
    static inline std::function<bool()> isBlocked;

    // Adds a handler to the current screen, after those that it has. An `owner` has one handler however often
    // it is enabled, and the handler ends with it.
    static void Add(QObject* owner, std::function<void()> handler);

signals:
    // After the handlers, for scenes that wire the key themselves.
    void escaped();

protected:
    void Awake() override { instance = this; }
    void Step(float frameTime) override;

private:
    struct Action {
        QPointer<QObject> owner;
        std::function<void()> handler;
    };
    std::vector<Action> escapeAction;
};
