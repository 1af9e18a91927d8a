#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// Standard C++ only: the computer players think in routines too.

// One moment at which routines may go on. A default Tick is the next frame, with no time gone by.
struct Tick {
    enum class Phase { Frame, EndOfFrame };

    Phase phase = Phase::Frame;
    float seconds = 0;
    float unscaledSeconds = 0;
};

// Work that spans frames, written top to bottom. `co_await` takes one of the waits below or another
// routine. Destroying a routine cancels it where it stands.
//
// A routine outlives the call that made it: take parameters by value and never make one from a capturing
// lambda. Name a lambda that captures objects before waiting on it; g++ 12 destroys the captures of one
// written inside the `co_await` twice.
class [[nodiscard]] Routine {
public:
    // Asked at every tick; true ends the wait.
    using Wait = std::function<bool(const Tick&)>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        // Runs `routine` at once up to its first wait, and goes on in the tick in which it ends.
        auto await_transform(Routine routine) {
            struct Awaiter {
                promise_type* outer;
                bool await_ready() const { return outer->inner->Advance({}); }
                void await_suspend(std::coroutine_handle<>) const {}
                void await_resume() const { std::exchange(outer->inner, nullptr)->ThrowFailure(); }
            };
            inner = std::make_unique<Routine>(std::move(routine));
            return Awaiter{this};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr failure;
        bool cancelled = false;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool Done() const { return handle.done() || handle.promise().cancelled; }

    // Goes on if the wait is over. An exception that leaves the routine ends it and is thrown on.
    void Step(const Tick& tick = {}) {
        if (Advance(tick)) ThrowFailure();
    }

    // Never goes on again. Unlike destruction this is safe while the routine is running.
    void Cancel() {
        handle.promise().cancelled = true;
        if (handle.promise().inner) handle.promise().inner->Cancel();
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    // Returns whether the routine has reached its end.
    bool Advance(const Tick& tick) {
        if (Done()) return handle.done();
        promise_type& state = handle.promise();
        const bool waitIsOver = state.inner ? state.inner->Advance(tick) : !state.wait || state.wait(tick);
        if (waitIsOver && !state.cancelled) handle.resume();
        return handle.done();
    }

    void ThrowFailure() {
        if (auto failure = std::exchange(handle.promise().failure, nullptr)) std::rethrow_exception(failure);
    }

    Handle handle;
};

inline Routine::Wait NextFrame() {
    return [](const Tick& tick) { return tick.phase == Tick::Phase::Frame; };
}

// The end of this frame, after all steps; from there, the end of the next one.
inline Routine::Wait EndOfFrame() {
    return [](const Tick& tick) { return tick.phase == Tick::Phase::EndOfFrame; };
}

inline Routine::Wait Seconds(double left) {
    return [left](const Tick& tick) mutable {
        return tick.phase == Tick::Phase::Frame && (left -= tick.seconds) <= 0;
    };
}

// Seconds that the clock's time scale does not stretch.
inline Routine::Wait UnscaledSeconds(double left) {
    return [left](const Tick& tick) mutable {
        return tick.phase == Tick::Phase::Frame && (left -= tick.unscaledSeconds) <= 0;
    };
}

// Tests `condition` now and then once a frame.
inline Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}
