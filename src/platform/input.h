#pragma once

#include <Qt>

#include <functional>

// The hardware keys the game reads, as "went down this frame" tests. Presses that arrive between
// two frames are collected and count as down during the next frame only; auto-repeats of a held
// key are no new presses.
class Input {
public:
    enum class KeyCode {
        None,
        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
        Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
        Delete,
        Backspace,
        Space,
        // The back key: Escape, and the Android back key.
        Escape,
        // Return and the keypad's Enter.
        Enter,
        Up, Down, Left, Right,
        Home, End,
        // The letter N.
        N,
        // Any other key (it still counts for AnyKeyDown).
        Other,
        Count
    };

    static bool GetKeyDown(KeyCode key);
    // The key has been acted on: for the rest of this frame it is no longer down, so that the
    // view below the one that acted (a screen under a dialog) does not act on it too.
    static void Use(KeyCode key);
    static bool AnyKeyDown();

    // The game's key for a Qt key event's key and modifiers.
    static KeyCode FromQt(int qtKey, Qt::KeyboardModifiers modifiers);
    static KeyCode Digit(int digit);
    static KeyCode Keypad(int digit);

    // Records a key that went down (from the window's events).
    static void Press(KeyCode key);
    // A view over the whole game that takes the keys itself, as another app's screen on top of
    // the game would (a full-screen advert): while it is set, every key goes to it and none
    // reaches the game. `owner` names it, so that only the one that took the keys gives them back.
    using KeyTaker = std::function<void(KeyCode)>;
    static void TakeKeys(const void* owner, KeyTaker taker);
    static void ReleaseKeys(const void* owner);
    static bool HasPending();
    // Called by the frame loop around each frame.
    static void BeginFrame();
    static void EndFrame();
    static void Reset();
};
