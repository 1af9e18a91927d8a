/*
 * Carries a behaviour from registration with the frame loop through waking, enabling and retiring,
 * and steps its routines. Visibility changes and Wake both lead to FollowVisibility, which decides
 * between OnEnable and OnDisable. The hooks called here and the routine steps go through Guarded,
 * which hands them to the log under the object's class name.
 */
#include "platform/behaviour.h"

#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/log.h"

namespace {

// Both parameters are taken by value because the coroutine outlives the call that made it; a
// reference could dangle after the wait.
Routine After(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto alive = routine.lock();
    return alive && !alive->Done();
}

void RoutineHandle::Stop() {
    if (const auto alive = routine.lock()) alive->Cancel();
}

Behaviour::Behaviour(QQuickItem* parent) : SceneObject(parent) { FrameLoop::Instance().Add(this); }

RoutineHandle Behaviour::Run(Routine routine) {
    if (retired) return {};
    const auto running = std::make_shared<Routine>(std::move(routine));
    // The routine is listed before its first step, so StopAllRoutines called from within that step
    // reaches it too. The frame number tells StepRoutines that this frame's step has been taken.
    routines.push_back({running, Clock::FrameCount()});
    Guarded([&] { running->Step(); });
    return RoutineHandle(running);
}

void Behaviour::StopAllRoutines() {
    // The entries stay in the list, since this may be called from a running routine; StepRoutines
    // removes those that are done.
    for (const Running& running : routines) running.routine->Cancel();
}

RoutineHandle Behaviour::Invoke(double seconds, std::function<void()> action) {
    return Run(After(seconds, std::move(action)));
}

void Behaviour::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change == ItemVisibleHasChanged) FollowVisibility();
}

void Behaviour::Wake() {
    if (retired || std::exchange(awake, true)) return;
    Guarded([this] { Awake(); });
    FollowVisibility();
}

void Behaviour::FollowVisibility() {
    const bool onScreen = awake && !retired && isVisible();
    // Hooks run only when the state flips. Before Wake both values are false, so showing or hiding
    // the object has no effect yet.
    if (std::exchange(enabledNow, onScreen) == onScreen) return;
    everEnabled = true;
    Guarded([&] { onScreen ? OnEnable() : OnDisable(); });
}

void Behaviour::StepRoutines(const Tick& tick) {
    // A routine may start others or have its owner deleted, so the walk holds its own copy of the list.
    const QPointer self(this);
    for (const auto snapshot = routines; const Running& running : snapshot) {
        // A routine started in frame 7 took its first step in Run, so the Frame phase of frame 7
        // passes it over; other phases do not.
        const bool hadItsStep = tick.phase == Tick::Phase::Frame && running.startFrame == Clock::FrameCount();
        if (!hadItsStep) Guarded([&] { running.routine->Step(tick); });
        // The step may have deleted this object, so no member may be touched before this check.
        if (!self) return;
    }
    routines.remove_if([](const Running& running) { return running.routine->Done(); });
}

// The flag comes first: it makes FollowVisibility see the object as off screen, so OnDisable runs
// before OnDestroy, and it makes Run refuse routines that those hooks try to start.
void Behaviour::Retire() {
    if (std::exchange(retired, true)) return;
    FollowVisibility();
    if (awake) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
    routines.clear();
}

void Behaviour::Guarded(const std::function<void()>& work) { Log::Guarded(metaObject()->className(), work); }

REGISTER_QML_TYPE(Behaviour)
#include "moc_behaviour.cpp"
