#pragma once

#include "platform/input.h"

#include <QString>

#include <array>

class QQuickItem;
class View;

// Process-wide helpers of the screens' layout and input: the top-most canvas, root views by
// name, a drag threshold for the display's density, digit keys of a hardware keyboard and a
// screen's safe-area child.
class UIUtils {
public:
    // The value KeyboardNumber gives for Delete, Backspace and Space.
    static constexpr int DELETE_NUMBER = 10;

    // The keys KeyboardNumber reads, in the order it tests them: each digit on the main row and
    // then on the keypad, 0 to 9, then Delete, Backspace and Space.
    static constexpr std::array<Input::KeyCode, 23> keyCodeList = {
        Input::KeyCode::Digit0, Input::KeyCode::Keypad0, Input::KeyCode::Digit1, Input::KeyCode::Keypad1,
        Input::KeyCode::Digit2, Input::KeyCode::Keypad2, Input::KeyCode::Digit3, Input::KeyCode::Keypad3,
        Input::KeyCode::Digit4, Input::KeyCode::Keypad4, Input::KeyCode::Digit5, Input::KeyCode::Keypad5,
        Input::KeyCode::Digit6, Input::KeyCode::Keypad6, Input::KeyCode::Digit7, Input::KeyCode::Keypad7,
        Input::KeyCode::Digit8, Input::KeyCode::Keypad8, Input::KeyCode::Digit9, Input::KeyCode::Keypad9,
        Input::KeyCode::Delete, Input::KeyCode::Backspace, Input::KeyCode::Space,
    };

    // Among the root views of the active scene, skipping those whose name contains "FPS", the
    // canvas with the highest sorting order (the first met on equal orders); nullptr when there
    // is none.
    static QQuickItem* FindCanvas();
    // The first root view of the active scene named exactly `name`, or nullptr.
    static QQuickItem* FindRootObj(const QString& name);
    // Five density-independent pixels, at least 5 pixels.
    static int GoodDragThreshold();
    // Sets the drag threshold of the scene's "EventSystem" root view, when there is one.
    static void AdjustThreshold();
    // The digit (0-9) of the first listed key that went down this frame, DELETE_NUMBER for
    // Delete, Backspace and Space; -1 when none of them went down.
    static int KeyboardNumber();
    // The first direct child of `parent` named exactly "SafeArea", when it is a view; else
    // nullptr.
    static View* FindSafeArea(QQuickItem* parent);
};
