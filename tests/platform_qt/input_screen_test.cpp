/*
 * Sends keys and rotations to a window and checks what the static Input and Screen calls then
 * report. KeyProbe looks at the keys within its Update, as a press is visible only during the
 * frame that handles it. The fixture clears the probe after its first frame, so each test counts
 * frames from zero.
 */
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/view.h"

#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = Input::KeyCode;

namespace {

// Records, each frame, the keys of interest that went down in it.
class KeyProbe : public View {
public:
    using View::View;
    std::vector<std::vector<Key>> frames;

protected:
    void Update() override {
        std::vector<Key> down;
        // Count marks the end and is left out. The scan follows the enum and not the order of the
        // presses, so the lists come out in enum order.
        for (int k = static_cast<int>(Key::Digit0); k < static_cast<int>(Key::Count); ++k) {
            if (Input::GetKeyDown(static_cast<Key>(k))) down.push_back(static_cast<Key>(k));
        }
        // An empty list is added too, which lets the tests count frames and see that a key was
        // gone in the next one.
        frames.push_back(down);
    }
};

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        // No first-run message: a message box on screen takes the back key.
        ProcessState::ResetAll();
        // Has to be in place before the menu opens and its first frame runs.
        GameManager::lastPlayDay = 20000;
        EXPECT_TRUE(harness.OpenScene("MainMenu"));
        probe = new KeyProbe(harness.ActiveScene());
        harness.Frame();
        probe->frames.clear();
    }
    ~InputTest() override { ProcessState::ResetAll(); }
    AppHarness harness;
    KeyProbe* probe = nullptr;
};

TEST_F(InputTest, KeysCountAsDownForExactlyTheNextFrame) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Key expected;
    };
    const std::vector<Case> cases = {
        {Qt::Key_7, Qt::NoModifier, Key::Digit7},
        {Qt::Key_7, Qt::KeypadModifier, Key::Keypad7},
        {Qt::Key_0, Qt::KeypadModifier, Key::Keypad0},
        {Qt::Key_Delete, Qt::NoModifier, Key::Delete},
        {Qt::Key_Backspace, Qt::NoModifier, Key::Backspace},
        {Qt::Key_Space, Qt::NoModifier, Key::Space},
        {Qt::Key_Escape, Qt::NoModifier, Key::Escape},
        {Qt::Key_Back, Qt::NoModifier, Key::Escape},  // the Android back key
        {Qt::Key_Q, Qt::NoModifier, Key::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        probe->frames.clear();
        harness.PressKey(c.key, c.modifiers);
        harness.Frame();
        // PressKey runs the first of these frames and Frame the second, where the key must no
        // longer be down.
        EXPECT_THAT(probe->frames, ElementsAre(ElementsAre(c.expected), IsEmpty()));
    }
}

TEST_F(InputTest, PressesBetweenFramesLandInTheSameFrameAndRepeatsAreIgnored) {
    // keyClick delivers the event without running a frame, so both keys are still pending when
    // Frame runs.
    QTest::keyClick(harness.Window(), Qt::Key_3);
    QTest::keyClick(harness.Window(), Qt::Key_Escape);
    // The event is built by hand to carry the autorepeat mark; the 5 must not appear in the frame.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), /*autorep*/ true);
    QCoreApplication::sendEvent(harness.Window(), &repeat);
    harness.Frame();
    EXPECT_THAT(probe->frames, ElementsAre(ElementsAre(Key::Digit3, Key::Escape)));
    EXPECT_FALSE(Input::AnyKeyDown());
}

TEST(Screen, SafeAreaIsTheWindowLessTheSimulatedInsetsMeasuredFromTheBottom) {
    {
        // In a block of its own, so that this harness is gone before the next one sets the screen
        // up.
        AppHarness harness(QSize(390, 844));
        EXPECT_EQ(Screen::Width(), 390);
        EXPECT_EQ(Screen::Height(), 844);
        EXPECT_FALSE(Screen::IsLandscape());
        EXPECT_EQ(Screen::SafeArea(), QRectF(0, 0, 390, 844));
    }
    // Top 47, right 0, bottom 34, left 0: a phone with a notch and a home bar.
    AppHarness harness(QSize(390, 844), QMarginsF(0, 47, 0, 34));
    // The y of 34 is the bottom inset, as y counts upwards here; the height is 844 − 47 − 34 =
    // 763.
    EXPECT_EQ(Screen::SafeArea(), QRectF(0, 34, 390, 844 - 47 - 34));

    // Ctrl+R turns the phone a quarter turn: the notch goes to the left, the home bar right.
    harness.PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(harness.Window()->size(), QSize(844, 390));
    EXPECT_TRUE(Screen::IsLandscape());
    // After the turn the 47 at the left is the x, and the same 763 is now the width.
    EXPECT_EQ(Screen::SafeArea(), QRectF(47, 0, 844 - 47 - 34, 390));
    EXPECT_FALSE(Input::AnyKeyDown());
    harness.PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(harness.Window()->size(), QSize(390, 844));
    EXPECT_EQ(Screen::SafeArea(), QRectF(0, 34, 390, 844 - 47 - 34));

    // A fixed orientation turns the window to match; automatic rotation leaves it.
    Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
    EXPECT_EQ(harness.Window()->size(), QSize(844, 390));
    Screen::SetOrientation(Screen::Orientation::AutoRotation);
    EXPECT_EQ(harness.Window()->size(), QSize(844, 390));
    Screen::SetOrientation(Screen::Orientation::Portrait);
    EXPECT_EQ(harness.Window()->size(), QSize(390, 844));
}

TEST(Screen, DensityCanBeSetForTests) {
    AppHarness harness;
    EXPECT_GT(Screen::Dpi(), 0.0);
    Screen::SetDpiOverride(480);
    EXPECT_EQ(Screen::Dpi(), 480);
}

}  // namespace
