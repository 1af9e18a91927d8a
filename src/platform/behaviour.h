#pragma once

#include <list>

#include "platform/routine.h"
#include "platform/scene_object.h"

// Refers to a routine that a behaviour runs. It reads as not running once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    // May be called from within the routine, which then ends at its next wait.
    void Stop();

private:
    std::weak_ptr<Routine> routine;
};

// A scene object with a life cycle. It is enabled while it is on screen (it and all its parents are active),
// so a controller that must step while its dialog is hidden stands beside the dialog, not in it.
class Behaviour : public SceneObject {
    Q_OBJECT

public:
    explicit Behaviour(QQuickItem* parent = nullptr);

    // Runs `routine` up to its first wait now. It goes on while the object is hidden and ends with it.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

    // Runs `action` once, after `seconds`, unless the object has gone by then.
    RoutineHandle Invoke(double seconds, std::function<void()> action);

    // Wraps a callback that may arrive after the scene has gone; it is then dropped.
    auto WhileAlive(auto callback) {
        return [self = QPointer(this), callback](auto&&... args) {
            if (self && !self->retired) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    // Once, hidden or not, when the whole scene or template exists and before anything in it starts.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which it is enabled.
    virtual void Start() {}
    // Each frame while enabled; all steps come before all routines, and those before all late steps.
    virtual void Step(float /*frameTime*/) {}
    virtual void LateStep(float /*frameTime*/) {}
    virtual void OnDisable() {}
    // Before its scene ends or Scenes::Destroy takes it, while its references still hold.
    virtual void OnDestroy() {}

    // After each scene has woken; for objects that are kept across scenes.
    virtual void OnSceneLoaded(const QString& /*name*/) {}
    // To every behaviour that has been enabled at least once.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class FrameLoop;

    void Wake();
    void FollowVisibility();
    void StepRoutines(const Tick& tick);
    void Retire();
    void Guarded(const std::function<void()>& work);

    struct Running {
        std::shared_ptr<Routine> routine;
        std::int64_t startFrame;
    };
    std::list<Running> routines;
    bool awake = false;
    bool enabledNow = false;
    bool everEnabled = false;
    bool started = false;
    bool retired = false;
};
