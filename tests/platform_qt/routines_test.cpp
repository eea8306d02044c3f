/*
 * Exercises coroutine routines that views start and a FrameLoop resumes, on a clock moved by hand
 * so that no test waits for real time. StartRoutine() runs a routine up to its first wait; after
 * that the loop's frames resume it when it is due, until it finishes, is stopped, throws or loses
 * its view. Tests read the order of steps from a log and learn from flags when a coroutine frame
 * is destroyed. The clock and the log sink are global, so a test that sets them must put them
 * back.
 */
#include "platform/engine_clock.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Log_ = std::vector<std::string>;

// Sets a flag when the routine's frame is destroyed.
struct Guard {
    bool* destroyed;
    ~Guard() {
        if (destroyed) *destroyed = true;
    }
};

// Logs "<name><i>" before each of `count` waits, then "<name> end".
Routine Steps(Log_& log, std::string name, int count, double seconds, bool* destroyed = nullptr) {
    // The name is taken by value and so lives in the coroutine frame; a reference to the caller's
    // temporary string would dangle after the first wait. The log is a reference and must outlive
    // the routine.
    Guard guard{destroyed};
    for (int i = 0; i < count; ++i) {
        log.push_back(name + std::to_string(i));
        // Only an exact zero takes NextFrame(); a negative time goes to WaitSeconds().
        if (seconds != 0) {
            co_await WaitSeconds(seconds);
        } else {
            co_await NextFrame();
        }
    }
    log.push_back(name + " end");
}

class RoutinesTest : public ::testing::Test {
protected:
    RoutinesTest() {
        EngineClock::SetManual(0.0);
        // The loop must exist before a test starts routines, because a view drops them when there
        // is none.
        loop = std::make_unique<FrameLoop>(FrameLoop::Drive::Manual);
        owner = std::make_unique<View>();
        other = std::make_unique<View>();
        loop->Tick();  // the views' starts
    }
    ~RoutinesTest() override {
        // Ending a view's routines may write to gone, so the views go here while it still exists;
        // implicit destruction runs in reverse order and would end log and gone first.
        owner.reset();
        other.reset();
        loop.reset();
        EngineClock::SetAutomatic();
    }
    void Tick() {
        EngineClock::Advance(FrameLoop::FRAME_INTERVAL);
        loop->Tick();
    }

    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<View> owner;
    std::unique_ptr<View> other;
    Log_ log;
    // Guards of routines still running at the end of a test write here when the views go.
    bool gone[4] = {};
};

TEST_F(RoutinesTest, RunAtOnceToTheFirstWaitThenResumeOncePerFrameInStartOrder) {
    owner->StartRoutine("A", Steps(log, "A", 2, 0));
    other->StartRoutine("B", Steps(log, "B", 2, 0));
    owner->StartRoutine("C", Steps(log, "C", 1, 0));
    EXPECT_THAT(log, ElementsAre("A0", "B0", "C0"));
    Tick();
    // C has a single wait and so ends a frame before the others. The start order holds across both
    // views.
    EXPECT_THAT(log, ElementsAre("A0", "B0", "C0", "A1", "B1", "C end"));
    Tick();
    EXPECT_THAT(log, ElementsAre("A0", "B0", "C0", "A1", "B1", "C end", "A end", "B end"));
    EXPECT_EQ(loop->Routines().Count(), 0);
    EXPECT_FALSE(loop->NextTickDelay().has_value());
}

TEST_F(RoutinesTest, WaitSecondsResumesOnTheFirstFrameAtItsTime) {
    owner->StartRoutine("W", Steps(log, "W", 2, 1.5));
    // Nothing else waits, so the next frame is due exactly at the wait's end.
    ASSERT_TRUE(loop->NextTickDelay().has_value());
    EXPECT_DOUBLE_EQ(*loop->NextTickDelay(), 1.5);
    EXPECT_EQ(loop->Advance(1.25), 0);
    EXPECT_THAT(log, ElementsAre("W0"));
    EXPECT_EQ(loop->Advance(0.25), 1);
    EXPECT_THAT(log, ElementsAre("W0", "W1"));
    EXPECT_DOUBLE_EQ(EngineClock::Now(), 1.5);
    // A 3.4-second sequence takes two frames, not 200.
    EXPECT_EQ(loop->Advance(3.4), 1);
    // The second wait began at 1.5 and ends at 3.0, within the 3.4 seconds that lead to 4.9;
    // nothing waits after it.
    EXPECT_THAT(log, ElementsAre("W0", "W1", "W end"));
}

TEST_F(RoutinesTest, FrameWaitsNeverResumeInTheFrameInWhichTheySuspended) {
    // Zero and negative waits count as one frame, like NextFrame().
    for (double seconds : {0.0, -1.0}) {
        SCOPED_TRACE(seconds);
        log.clear();
        owner->StartRoutine("Z", Steps(log, "Z", 1, seconds));
        EXPECT_THAT(log, ElementsAre("Z0"));
        Tick();
        EXPECT_THAT(log, ElementsAre("Z0", "Z end"));
    }

    // A routine started by a view's Update, before the frame's routines run, waits too.
    log.clear();
    class UpdateStarter : public View {
    public:
        explicit UpdateStarter(Log_& out) : log(out) {}

    protected:
        void Update() override {
            if (!started) StartRoutine("FromUpdate", Steps(log, "U", 1, 0));
            started = true;
        }

    private:
        Log_& log;
        bool started = false;
    };
    {
        UpdateStarter starter(log);
        Tick();  // its start and first update
        EXPECT_THAT(log, ElementsAre("U0"));
        Tick();
        EXPECT_THAT(log, ElementsAre("U0", "U end"));
    }

    // A routine started by another one during the frame's pass waits for the next frame.
    log.clear();
    struct Starter {
        // A static function's parameters are kept in the coroutine frame; the captures of a lambda
        // coroutine would live in the lambda object instead.
        static Routine Run(View& view, Log_& log) {
            co_await NextFrame();
            log.push_back("starter");
            view.StartRoutine("Inner", Steps(log, "I", 1, 0));
            co_await NextFrame();
            log.push_back("starter end");
        }
    };
    owner->StartRoutine("Starter", Starter::Run(*owner, log));
    Tick();
    EXPECT_THAT(log, ElementsAre("starter", "I0"));
    Tick();
    EXPECT_THAT(log, ElementsAre("starter", "I0", "starter end", "I end"));
}

TEST_F(RoutinesTest, StopByNameEndsOnlyThatOwnersRoutinesOfThatName) {
    // Two of these routines are still alive when the test body returns, so the flags are fixture
    // members; locals would be gone by then.
    bool& firstGone = gone[0];
    bool& secondGone = gone[1];
    bool& otherNameGone = gone[2];
    bool& otherOwnerGone = gone[3];
    owner->StartRoutine("Blink", Steps(log, "a", 5, 0, &firstGone));
    owner->StartRoutine("Blink", Steps(log, "b", 5, 0, &secondGone));
    owner->StartRoutine("Timer", Steps(log, "t", 5, 0, &otherNameGone));
    other->StartRoutine("Blink", Steps(log, "o", 5, 0, &otherOwnerGone));
    EXPECT_EQ(owner->StopRoutine("Blink"), 2);
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(secondGone);
    EXPECT_FALSE(owner->IsRoutineRunning("Blink"));
    EXPECT_TRUE(owner->IsRoutineRunning("Timer"));
    EXPECT_EQ(owner->StopRoutine("Missing"), 0);
    log.clear();
    Tick();
    EXPECT_THAT(log, ElementsAre("t1", "o1"));
    EXPECT_FALSE(otherNameGone);
    EXPECT_FALSE(otherOwnerGone);

    // By id: only that one.
    const auto id = owner->StartRoutine("Timer", Steps(log, "u", 5, 0));
    // Two routines are now named Timer; only u goes, so t keeps the name running and u1 never
    // appears.
    owner->StopRoutine(id);
    EXPECT_TRUE(owner->IsRoutineRunning("Timer"));
    log.clear();
    Tick();
    EXPECT_THAT(log, ElementsAre("t2", "o2"));
}

TEST_F(RoutinesTest, RoutinesEndWithTheirOwnerAndAreNeverResumedAgain) {
    owner->StartRoutine("W", Steps(log, "w", 3, 0.5, &gone[0]));
    other->StartRoutine("F", Steps(log, "f", 3, 0));
    owner.reset();
    EXPECT_TRUE(gone[0]);
    EXPECT_EQ(loop->Routines().Count(), 1);
    // This runs well past the 0.5 at which w was due, so a leftover entry would show up as w1.
    loop->Advance(2.0);
    EXPECT_THAT(log, ElementsAre("w0", "f0", "f1", "f2", "f end"));
}

TEST_F(RoutinesTest, DestroyEndsTheRoutinesOfEveryViewBelowAtOnce) {
    auto* child = new View(owner.get());
    child->StartRoutine("W", Steps(log, "c", 3, 0, &gone[0]));
    // release() gives up ownership because Destroy() deletes the view itself; the fixture's later
    // reset() then finds null.
    View::Destroy(owner.release());
    EXPECT_TRUE(gone[0]);
    Tick();
    EXPECT_THAT(log, ElementsAre("c0"));
}

TEST_F(RoutinesTest, RoutineThatStopsItselfRunsOnToItsWaitAndEndsThere) {
    struct SelfStop {
        static Routine Run(View& view, Log_& log, bool* destroyed) {
            Guard guard{destroyed};
            co_await NextFrame();
            // A running coroutine cannot have its frame destroyed beneath it, so the stop takes
            // effect at the next co_await, where the guard then sets the flag.
            view.StopRoutine("Self");
            log.push_back("after stop");
            co_await NextFrame();
            log.push_back("resumed");
        }
    };
    owner->StartRoutine("Self", SelfStop::Run(*owner, log, &gone[0]));
    Tick();
    EXPECT_THAT(log, ElementsAre("after stop"));
    EXPECT_TRUE(gone[0]);
    Tick();
    EXPECT_THAT(log, ElementsAre("after stop"));
}

TEST_F(RoutinesTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    struct Thrower {
        static Routine Run() {
            co_await NextFrame();
            // Thrown after a wait, the exception arises in the loop's pass, not inside
            // StartRoutine(). S comes later in the same pass and must still run.
            throw std::runtime_error("boom");
        }
    };
    owner->StartRoutine("T", Thrower::Run());
    owner->StartRoutine("S", Steps(log, "s", 2, 0));
    Tick();
    Tick();
    // The sink refers to the local vector, so it must be removed before the test returns.
    Log::SetSink({});
    EXPECT_THAT(warnings, ElementsAre("Routine ended by an exception: boom"));
    EXPECT_THAT(log, ElementsAre("s0", "s1", "s end"));
    EXPECT_FALSE(owner->IsRoutineRunning("T"));
}

TEST(RoutinesWithoutLoop, AreDroppedWithAWarning) {
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level, const std::string& line) { warnings.push_back(line); });
    View view;
    Log_ log;
    // Calling Steps() only creates the coroutine; its body would first run inside StartRoutine(),
    // which here refuses it and returns the id 0.
    EXPECT_EQ(view.StartRoutine("X", Steps(log, "x", 2, 0)), 0u);
    Log::SetSink({});
    EXPECT_THAT(log, IsEmpty());  // never run
    EXPECT_THAT(warnings, ElementsAre("Routine X dropped: no frame loop"));
}

}  // namespace
