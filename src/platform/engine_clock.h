#pragma once

// Engine time: seconds since the engine started. It runs on the steady system clock, or, in
// tests, on a manual clock that moves only when told, so timed behaviour is deterministic.
class EngineClock {
public:
    static double Now();

    // Switches to the manual clock, standing at `seconds`.
    static void SetManual(double seconds = 0.0);
    // Back to the steady system clock (time goes on from where the system clock stands).
    static void SetAutomatic();
    static bool IsManual();
    // Moves the manual clock forward; ignored on the system clock and for negative steps.
    static void Advance(double seconds);
};
