#pragma once

#include "platform/routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The running timed routines of one frame loop, each kept with its owner and name. Routines are
// resumed between frames in the order they were started; a routine resumes at most once a frame
// and never in the frame in which it suspended. Stopping a routine destroys it; one that stops
// itself (or whose owner goes) while it runs is destroyed as soon as it suspends.
class RoutineScheduler {
public:
    using Id = uint64_t;

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` at once up to its first wait and keeps it. `now` and `frame` are the engine
    // time and frame count at the call. Returns the routine's id, or 0 when it already ended.
    Id Start(const void* owner, std::string name, Routine routine, double now, int64_t frame);

    void Stop(Id id);
    // Stops every routine of `owner` with this name; returns how many were stopped.
    int Stop(const void* owner, std::string_view name);
    void StopAll(const void* owner);
    void StopEverything();

    bool IsRunning(Id id) const;
    bool IsRunning(const void* owner, std::string_view name) const;
    int Count() const;

    // Resumes every routine whose wait is over at frame `frame` and time `now`.
    void ResumeDue(double now, int64_t frame);

    // Whether some routine waits for the next frame (or for a time already reached).
    bool WantsNextFrame(double now) const;
    // The earliest time at which a routine waiting for seconds resumes.
    std::optional<double> EarliestDeadline() const;

private:
    struct Entry {
        Id id = 0;
        const void* owner = nullptr;
        std::string name;
        Routine::Handle handle;
        Routine::Wait::Kind kind = Routine::Wait::Kind::None;
        double deadline = 0.0;
        int64_t suspendFrame = 0;
        bool running = false;
        bool stopped = false;
    };

    // Resumes entry `index` once and records its next wait; ends it when it finished or was
    // stopped meanwhile.
    void Resume(size_t index, double now, int64_t frame);
    void Kill(Entry& e);
    void Compact();
    static bool Alive(const Entry& e) { return !e.stopped; }

    std::vector<Entry> entries;
    Id nextId = 1;
    // How many Resume calls are on the stack: entries are only removed when none is.
    int depth = 0;
};
