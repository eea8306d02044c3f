/*
 * Serves the time from one process-wide state, created when a function here is first used, so the
 * steady clock counts from that moment. Manual mode only hides the steady clock: its start never
 * moves, so SetAutomatic also brings back the time that passed meanwhile.
 */
#include "engine_clock.h"

#include <chrono>

namespace {
using Steady = std::chrono::steady_clock;

struct ClockState {
    Steady::time_point start = Steady::now();
    bool manual = false;
    double manualNow = 0.0;
};

ClockState& State() {
    static ClockState state;
    return state;
}
}  // namespace

double EngineClock::Now() {
    const ClockState& s = State();
    if (s.manual) return s.manualNow;
    return std::chrono::duration<double>(Steady::now() - s.start).count();
}

void EngineClock::SetManual(double seconds) {
    State().manual = true;
    State().manualNow = seconds;
}

void EngineClock::SetAutomatic() { State().manual = false; }

bool EngineClock::IsManual() { return State().manual; }

void EngineClock::Advance(double seconds) {
    if (State().manual && seconds > 0.0) State().manualNow += seconds;
}
