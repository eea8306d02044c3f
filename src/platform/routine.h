#pragma once

// moc reads this header through every controller's, needs nothing from it and cannot parse the
// concept definitions that <coroutine> opens with when it comes first.
#ifndef Q_MOC_RUN
#include <coroutine>
#endif

// A timed routine: a coroutine that waits a number of seconds or one frame between its steps
// and is resumed by the frame loop on the main thread, between frames:
//
//     Routine PuzzleController::CountTime() {
//         for (;;) { ShowStatus(); co_await WaitSeconds(1); }
//     }
//     StartRoutine("CountTime", CountTime());
//
// It runs at once up to its first wait when started. It ends when it returns, when it is stopped
// or when its owner is destroyed; a routine that ends early is destroyed while suspended and is
// never resumed again. Only WaitSeconds() and NextFrame() can be awaited.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for.
    struct Wait {
        enum class Kind { None, Seconds, Frame };
        Kind kind = Kind::None;
        double seconds = 0.0;
    };

    struct SecondsAwaiter {
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct FrameAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // An exception ends the routine; it is logged, never passed on.
        void unhandled_exception() const noexcept;
        SecondsAwaiter await_transform(SecondsAwaiter a) const noexcept { return a; }
        FrameAwaiter await_transform(FrameAwaiter a) const noexcept { return a; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }
    // Hands the coroutine over to its runner, which destroys it from then on.
    Handle Release();

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Resume on the first frame at which `seconds` of engine time have passed since the wait began
// (never in the frame in which the routine suspended; a negative or invalid time waits one frame).
inline Routine::SecondsAwaiter WaitSeconds(double seconds) { return {seconds}; }
// Resume on the next frame.
inline Routine::FrameAwaiter NextFrame() { return {}; }

inline void Routine::SecondsAwaiter::await_suspend(Handle h) const noexcept {
    h.promise().wait = {Wait::Kind::Seconds, seconds};
}

inline void Routine::FrameAwaiter::await_suspend(Handle h) const noexcept {
    h.promise().wait = {Wait::Kind::Frame, 0.0};
}
