#pragma once

#include "platform/behaviour.h"
#include "platform/log_queue.h"
#include "platform/run_long.h"

// Starts the run: restores what the screens need, chooses the languages and establishes who the player is.
class MainManager : public Behaviour {
    Q_OBJECT
    // Covers the screen while a request is out.
    SCENE_REF(SceneObject, loadingObject)
    OPTIONAL_SCENE_REF(SceneObject, debugLogConsole)

public:
    static inline QPointer<MainManager> Instance;
    // Registering or logging in has been answered, either way.
    static inline bool ConnectEnd = false;
    static inline const RunLong fresh{ConnectEnd};
    // Background code logs only through it.
    static inline LogQueue& Log = LogQueue::Shared();

    // Does nothing while there is no manager.
    static void ShowLoading(bool shown);

signals:
    // The services follow these; RunLongObjectsTemplate.qml connects them.
    // First of all, before anything is restored.
    void waking();
    // At once for a stored id, after registration for a new one.
    void userKnown(const QString& generateId);

protected:
    void Awake() override;
    void Step(float /*frameTime*/) override { Log.Drain(); }
    void OnApplicationPause(bool /*paused*/) override { OnApplicationQuit(); }
    void OnApplicationQuit() override;

private:
    void Register();
    void Login();
};
