/*
 * Steps coroutines by hand, with no event loop or real clock. A trace of letters and bars shows in
 * which frame each wait ended, and a routine that throws shows where its failure surfaces.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

constexpr Tick kTenth{.seconds = 0.1f, .unscaledSeconds = 0.05f};
constexpr Tick kFrameEnd{.phase = Tick::Phase::EndOfFrame};

Routine Write(std::string* trace, char letter, Routine::Wait wait) {
    co_await wait;
    *trace += letter;
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine Story(std::string* trace) {
    co_await Write(trace, 'a', EndOfFrame());
    co_await Write(trace, 'b', Seconds(0.25));
    co_await Write(trace, 'c', UnscaledSeconds(0.09));
    co_await Until([trace] { return trace->ends_with("c"); });
    try {
        co_await Fail();
    } catch (const std::runtime_error&) {
        *trace += '!';
    }
}

TEST(Routine, WaitsForFramesSecondsConditionsAndOtherRoutines) {
    std::string trace;
    Routine story = Story(&trace);
    story.Step();
    while (!story.Done()) {
        story.Step(kFrameEnd);
        trace += '|';
        story.Step(kTenth);
    }
    // Each bar parts a frame's end from the next tick. The 0.25 s pass on the third tick of 0.1,
    // hence three bars before b; the unscaled 0.09 s pass on the second tick of 0.05, hence two
    // before c.
    EXPECT_EQ(trace, "a|||b||c|!");
}

TEST(Routine, ThrowsAnUncaughtFailureOnceAndIsThenDone) {
    Routine routine = Fail();
    routine.Step();
    EXPECT_THROW(routine.Step(), std::runtime_error);
    EXPECT_TRUE(routine.Done());
    EXPECT_NO_THROW(routine.Step());
}

}  // namespace
