/*
 * Presses pass through two bit sets in one shared static: Press() marks a key in `pending`,
 * BeginFrame() turns `pending` into `down`, and the queries and Use() work on `down` until
 * EndFrame() clears it. While a taker is set, Press() calls it at once and leaves both sets alone.
 * Nothing here locks, so the calls must come from one thread.
 */
#include "input.h"

#include <bitset>

namespace {
constexpr size_t KEY_COUNT = static_cast<size_t>(Input::KeyCode::Count);

// One bit per key, so a key pressed twice between two frames counts once.
struct KeyState {
    std::bitset<KEY_COUNT> pending;
    std::bitset<KEY_COUNT> down;
    const void* takerOwner = nullptr;
    Input::KeyTaker taker;
};

KeyState& State() {
    static KeyState state;
    return state;
}

size_t Index(Input::KeyCode key) { return static_cast<size_t>(key); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    // Count equals the size of the sets, and test() would throw std::out_of_range for it.
    if (key == KeyCode::None || key == KeyCode::Count) return false;
    return State().down.test(Index(key));
}

void Input::Use(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    State().down.reset(Index(key));
}

bool Input::AnyKeyDown() { return State().down.any(); }

Input::KeyCode Input::Digit(int digit) {
    if (digit < 0 || digit > 9) return KeyCode::None;
    // Relies on the ten digits being consecutive in the enum: Digit0 is 1, so 7 gives 8, which is
    // Digit7.
    return static_cast<KeyCode>(Index(KeyCode::Digit0) + static_cast<size_t>(digit));
}

Input::KeyCode Input::Keypad(int digit) {
    if (digit < 0 || digit > 9) return KeyCode::None;
    return static_cast<KeyCode>(Index(KeyCode::Keypad0) + static_cast<size_t>(digit));
}

Input::KeyCode Input::FromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        // Qt gives both digit rows the same key codes; only the modifier tells them apart.
        return modifiers.testFlag(Qt::KeypadModifier) ? Keypad(digit) : Digit(digit);
    }
    switch (qtKey) {
        case Qt::Key_Delete: return KeyCode::Delete;
        case Qt::Key_Backspace: return KeyCode::Backspace;
        case Qt::Key_Space: return KeyCode::Space;
        case Qt::Key_Escape:
        case Qt::Key_Back: return KeyCode::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyCode::Enter;
        case Qt::Key_Up: return KeyCode::Up;
        case Qt::Key_Down: return KeyCode::Down;
        case Qt::Key_Left: return KeyCode::Left;
        case Qt::Key_Right: return KeyCode::Right;
        case Qt::Key_Home: return KeyCode::Home;
        case Qt::Key_End: return KeyCode::End;
        case Qt::Key_N: return KeyCode::N;
        case Qt::Key_unknown:
        case 0: return KeyCode::None;
        default: return KeyCode::Other;
    }
}

void Input::Press(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    if (State().taker) {
        // A copy: the taker may give the keys back while it handles this one.
        const KeyTaker taker = State().taker;
        taker(key);
        return;
    }
    State().pending.set(Index(key));
}

// A second call replaces the first taker, whose owner can then no longer release the keys.
void Input::TakeKeys(const void* owner, KeyTaker taker) {
    State().takerOwner = owner;
    State().taker = std::move(taker);
}

void Input::ReleaseKeys(const void* owner) {
    if (State().takerOwner != owner) return;
    State().takerOwner = nullptr;
    State().taker = nullptr;
}

bool Input::HasPending() { return State().pending.any(); }

void Input::BeginFrame() {
    // Overwrites rather than merges, and a press made during the frame lands in `pending` and
    // waits for the next one.
    State().down = State().pending;
    State().pending.reset();
}

void Input::EndFrame() { State().down.reset(); }

// This drops the taker and its owner too.
void Input::Reset() { State() = KeyState{}; }
