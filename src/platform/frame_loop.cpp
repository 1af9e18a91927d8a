#include "platform/frame_loop.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include "platform/clock.h"
#include "platform/log.h"

namespace {

// Items that a scene hands to a property have an owner but no visual parent.
bool IsWithin(const QObject* object, const QObject* root) {
    while (object && object != root) {
        const auto* item = qobject_cast<const QQuickItem*>(object);
        object = item && item->parentItem() ? item->parentItem() : object->parent();
    }
    return object != nullptr;
}

}  // namespace

class FrameLoop::AnimationClock : public QAnimationDriver {
public:
    explicit AnimationClock(QObject* parent) : QAnimationDriver(parent) {
        install();
        // While only pauses and QML timers run, Qt would time them by the machine's clock instead of this
        // one.
        auto* endless = new QVariantAnimation(this);
        endless->setStartValue(0);
        endless->setEndValue(0);
        endless->setLoopCount(-1);
        endless->start();
    }

    void Advance(double seconds) {
        if (!isRunning()) return;
        milliseconds += seconds * 1000;
        advance();
    }

private:
    // The animation system expects time to count from each start of the driver.
    void start() override {
        milliseconds = 0;
        QAnimationDriver::start();
    }
    qint64 elapsed() const override { return qRound64(milliseconds); }

    double milliseconds = 0;
};

FrameLoop::FrameLoop() : animationClock(new AnimationClock(this)) {
    // The animation driver must go while Qt's event dispatcher still exists.
    qAddPostRoutine([] { delete &Instance(); });
}

FrameLoop& FrameLoop::Instance() {
    static auto* const loop = new FrameLoop;
    return *loop;
}

Behaviour& FrameLoop::Runner() {
    if (!runner) {
        MakeAndWake([this] { runner = new Behaviour; });
        runner->setParent(this);
    }
    return *runner;
}

void FrameLoop::RunFrame(double seconds) {
    Clock::Advance(seconds);
    const float frameTime = Clock::DeltaTime();
    std::erase(behaviours, nullptr);
    emit frameStarting();
    WakeFrom(0);
    ForEach(&Behaviour::enabledNow, [](Behaviour& behaviour) {
        if (!std::exchange(behaviour.started, true)) behaviour.Start();
    });
    RunPosted();
    ForEach(&Behaviour::enabledNow, [frameTime](Behaviour& behaviour) {
        if (!std::exchange(behaviour.started, true)) behaviour.Start();
        if (behaviour.enabledNow) behaviour.Step(frameTime);
    });
    StepRoutines({Tick::Phase::Frame, frameTime, Clock::UnscaledDeltaTime()});
    animationClock->Advance(frameTime);
    ForEach(&Behaviour::enabledNow, [frameTime](Behaviour& behaviour) {
        if (behaviour.started) behaviour.LateStep(frameTime);
    });
    StepRoutines({Tick::Phase::EndOfFrame});
    emit frameEnded();
}

void FrameLoop::Post(std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void FrameLoop::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(postedMutex);
        actions.swap(posted);
    }
    for (const auto& action : actions) Log::Guarded("a queued action", action);
}

void FrameLoop::MakeAndWake(const std::function<void()>& make) {
    const std::size_t first = behaviours.size();
    make();
    WakeFrom(first);
}

void FrameLoop::WakeFrom(std::size_t first) {
    for (std::size_t index = first; index < behaviours.size(); ++index) {
        if (Behaviour* behaviour = behaviours[index]) behaviour->Wake();
    }
}

void FrameLoop::Dispose(QQuickItem* root) {
    for (std::size_t index = 0; index < behaviours.size(); ++index) {
        if (Behaviour* behaviour = behaviours[index]; IsWithin(behaviour, root)) behaviour->Retire();
    }
    delete root;
}

void FrameLoop::ForEach(bool Behaviour::*condition, const std::function<void(Behaviour&)>& visit) {
    for (std::size_t index = 0; index < behaviours.size(); ++index) {
        Behaviour* behaviour = behaviours[index];
        if (behaviour && behaviour->*condition && !behaviour->retired) {
            behaviour->Guarded([&] { visit(*behaviour); });
        }
    }
}

void FrameLoop::StepRoutines(const Tick& tick) {
    for (std::size_t index = 0; index < behaviours.size(); ++index) {
        Behaviour* behaviour = behaviours[index];
        if (behaviour && !behaviour->routines.empty()) behaviour->StepRoutines(tick);
    }
}

void FrameLoop::TellSceneLoaded(const QString& name) {
    ForEach(&Behaviour::awake, [&](Behaviour& behaviour) { behaviour.OnSceneLoaded(name); });
}

void FrameLoop::TellPause(bool paused) {
    ForEach(&Behaviour::everEnabled,
            [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void FrameLoop::TellQuit() {
    ForEach(&Behaviour::everEnabled, [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

#include "moc_frame_loop.cpp"
