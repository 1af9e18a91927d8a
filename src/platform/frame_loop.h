#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/behaviour.h"

// Runs the game frame by frame. QML animations follow its clock too, so whoever calls RunFrame by hand plays
// a minute of the game in a moment and always sees the same frames.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    static FrameLoop& Instance();

    void RunFrame(double seconds);

    // Runs `action` on the main thread at the start of the next frame. Safe from any thread.
    void Post(std::function<void()> action);
    // Runs at once what has been posted: at the end of a run, which no frame follows.
    void RunPosted();

    // A behaviour that lives for the whole run, for routines that belong to no screen.
    Behaviour& Runner();

    // The first enabled behaviour of the type, or none.
    template <typename T>
    T* Find() const {
        for (Behaviour* behaviour : behaviours) {
            T* found = dynamic_cast<T*>(behaviour);
            if (found && !behaviour->retired && behaviour->isVisible()) return found;
        }
        return nullptr;
    }

    // Runs `make`, then wakes the behaviours that it made, in the order of their making.
    void MakeAndWake(const std::function<void()>& make);
    // Ends the life cycle of every behaviour in `root` and deletes it.
    void Dispose(QQuickItem* root);

    void TellSceneLoaded(const QString& name);
    void TellPause(bool paused);
    void TellQuit();

signals:
    void frameStarting();
    void frameEnded();

private:
    friend class Behaviour;
    class AnimationClock;

    FrameLoop();
    void Add(Behaviour* behaviour) { behaviours.emplace_back(behaviour); }
    void WakeFrom(std::size_t first);
    // Visits, guarded, the behaviours that exist now and those that the visits make.
    void ForEach(bool Behaviour::*condition, const std::function<void(Behaviour&)>& visit);
    void StepRoutines(const Tick& tick);

    std::vector<QPointer<Behaviour>> behaviours;
    QPointer<Behaviour> runner;
    AnimationClock* animationClock;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};
