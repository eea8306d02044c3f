/*
 * Drives the frame loop and checks which calls views get in which frame, and when no frame is due
 * at all. The fixture uses a manual clock that Tick moves by one interval before running a frame,
 * and Probe views write their calls into a list that the tests compare. The later tests use a
 * whole application in the harness and a loop that runs by its own timer.
 */
#include "harness/app_harness.h"
#include "platform/engine_clock.h"
#include "platform/frame_loop.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Records the engine's calls.
class Probe : public View {
public:
    explicit Probe(std::vector<std::string>& calls, QQuickItem* parent = nullptr) : View(parent), log(calls) {}

protected:
    void Awake() override { log.push_back("awake"); }
    void Start() override { log.push_back("start"); }
    void Update() override { log.push_back("update"); }
    void OnRectSizeChanged() override {
        log.push_back("size " + std::to_string(int(width())) + "x" + std::to_string(int(height())));
    }

private:
    std::vector<std::string>& log;
};

class FramesTest : public ::testing::Test {
protected:
    FramesTest() { EngineClock::SetManual(0.0); }
    ~FramesTest() override {
        // Destroys the loop while the clock is still manual; left to the members' own destruction,
        // it would go after the switch back.
        loop.reset();
        EngineClock::SetAutomatic();
    }
    void Tick() {
        EngineClock::Advance(FrameLoop::FRAME_INTERVAL);
        loop->Tick();
    }
    std::unique_ptr<FrameLoop> loop = std::make_unique<FrameLoop>(FrameLoop::Drive::Manual);
    std::vector<std::string> calls;
};

TEST_F(FramesTest, StartComesBeforeTheFirstUpdateAndUpdatesRunOncePerFrameWhileShown) {
    QQuickItem parent;
    parent.setSize(QSizeF(100, 100));
    auto probe = std::make_unique<Probe>(calls, &parent);
    // Made in C++: awoken just before its start, and only from then on told of size changes.
    EXPECT_TRUE(calls.empty());
    // A new view asks for a frame.
    ASSERT_TRUE(loop->NextTickDelay().has_value());
    Tick();
    EXPECT_THAT(calls, ElementsAre("awake", "start", "update"));
    Tick();
    EXPECT_THAT(calls, ElementsAre("awake", "start", "update", "update"));
    calls.clear();

    parent.setVisible(false);
    Tick();
    EXPECT_TRUE(calls.empty());
    parent.setVisible(true);

    parent.setSize(QSizeF(200, 50));
    // The second call repeats the size and must not bring a second report. Nor may awake and start
    // run again after the view was hidden.
    parent.setSize(QSizeF(200, 50));
    Tick();
    EXPECT_THAT(calls, ElementsAre("size 200x50", "update"));
}

TEST_F(FramesTest, ViewsMadeDuringAFrameStartOnTheNextOne) {
    class Spawner : public View {
    public:
        // The probe is kept through a reference to the test's own pointer, so the test can tell
        // when it was made, and the guard in Update makes only one.
        Spawner(std::vector<std::string>& calls, std::unique_ptr<Probe>& child) : log(calls), made(child) {}

    protected:
        void Update() override {
            if (!made) made = std::make_unique<Probe>(log);
        }

    private:
        std::vector<std::string>& log;
        std::unique_ptr<Probe>& made;
    };
    std::unique_ptr<Probe> child;
    Spawner spawner(calls, child);
    Tick();
    ASSERT_TRUE(child);
    EXPECT_TRUE(calls.empty());
    Tick();
    EXPECT_THAT(calls, ElementsAre("awake", "start", "update"));
    child.reset();
}

// An idle screen costs nothing: no frame is due until something waits or input arrives.
TEST(IdleFrames, AnIdleSceneNeedsNoFrames) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    // The menu's first frames, with the welcome of a first start that follows them.
    harness.Advance(0.25);
    // The message box shows that the welcome has already come up, so the idle check does not pass
    // merely by being early.
    ASSERT_NE(harness.Find("MessageBox"), nullptr);
    EXPECT_FALSE(harness.Frames().NextTickDelay().has_value());

    // PressKey runs a frame itself, so nothing is due afterwards; the bare keyClick only delivers
    // the event and leaves a frame waiting.
    harness.PressKey(Qt::Key_A);
    EXPECT_FALSE(harness.Frames().NextTickDelay().has_value());
    QTest::keyClick(harness.Window(), Qt::Key_A);
    EXPECT_TRUE(harness.Frames().NextTickDelay().has_value());
    harness.Frame();

    // A routine waiting two seconds costs one frame, when it resumes.
    struct Wait {
        // A static function with a parameter has no captures to lose, unlike a lambda object that
        // is gone before its coroutine resumes. The flag is held by reference and must outlive the
        // wait.
        static Routine Run(bool& done) {
            co_await WaitSeconds(2.0);
            done = true;
        }
    };
    bool done = false;
    auto* view = new View(harness.ActiveScene());
    // Gets the new view's first frame out of the way, so that the count below covers the routine
    // alone.
    harness.Frame();
    view->StartRoutine("Wait", Wait::Run(done));
    const int64_t before = harness.Frames().FrameCount();
    harness.Advance(5.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(harness.Frames().FrameCount() - before, 1);
    EXPECT_FALSE(harness.Frames().NextTickDelay().has_value());
}

// The automatic loop ticks from its own timer on the real clock, and only while needed.
TEST(AutomaticFrames, TickOnTheirOwnWhileRoutinesWait) {
    ASSERT_FALSE(EngineClock::IsManual());
    FrameLoop loop(FrameLoop::Drive::Automatic);
    View view;
    struct Frames {
        static Routine Run(int& steps) {
            for (steps = 0; steps < 3; ++steps) co_await NextFrame();
            co_await WaitSeconds(0.05);
            steps = 100;
        }
    };
    int steps = 0;
    view.StartRoutine("Frames", Frames::Run(steps));
    QElapsedTimer clock;
    clock.start();
    while (steps != 100 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(steps, 100);
    // Three NextFrame waits and the resumption after 0.05 seconds need at least four frames; real
    // timing may add more.
    EXPECT_GE(loop.FrameCount(), 4);
    EXPECT_FALSE(loop.NextTickDelay().has_value());
}

}  // namespace
