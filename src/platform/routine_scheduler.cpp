/*
 * Runs coroutines kept in a vector of entries. Start and ResumeDue both go through Resume, which
 * runs one routine to its next wait and turns the wait left in its promise into the kind, deadline
 * and suspend frame that ResumeDue tests. Stopping marks an entry and destroys its coroutine, at
 * once or, if it is running, when it suspends. Compact erases dead entries only while no Resume is
 * on the stack, so the indexes used there stay valid.
 */
#include "routine_scheduler.h"

#include <algorithm>
#include <cmath>

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineScheduler::Id RoutineScheduler::Start(const void* owner, std::string name, Routine routine,
                                             double now, int64_t frame) {
    if (!routine.IsValid()) return 0;
    Entry e;
    e.id = nextId++;
    e.owner = owner;
    e.name = std::move(name);
    e.handle = routine.Release();
    entries.push_back(std::move(e));
    // Kept because Compact may erase or shift the entry, after which its index says nothing.
    const Id id = entries.back().id;
    Resume(entries.size() - 1, now, frame);
    Compact();
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Resume(size_t index, double now, int64_t frame) {
    entries[index].running = true;
    entries[index].handle.promise().wait = {};
    Routine::Handle h = entries[index].handle;
    ++depth;
    h.resume();
    --depth;
    // The vector may have grown meanwhile: look the entry up again by index (nothing is removed
    // while a routine runs).
    Entry& e = entries[index];
    // Reset before Kill, which would otherwise leave the coroutine undestroyed.
    e.running = false;
    // A finished coroutine stays suspended at its final point, so its frame still has to be
    // destroyed here.
    if (e.stopped || h.done()) {
        Kill(e);
        return;
    }
    const Routine::Wait wait = h.promise().wait;
    e.suspendFrame = frame;
    // A zero, negative, infinite or NaN time becomes a one-frame wait; one second asked for at
    // time 5 gives deadline 6.
    if (wait.kind == Routine::Wait::Kind::Seconds && std::isfinite(wait.seconds) && wait.seconds > 0) {
        e.kind = Routine::Wait::Kind::Seconds;
        e.deadline = now + wait.seconds;
    } else {
        e.kind = Routine::Wait::Kind::Frame;
        e.deadline = now;
    }
}

void RoutineScheduler::Kill(Entry& e) {
    e.stopped = true;
    // Destroying a coroutine that is not suspended is undefined behaviour.
    if (e.running || !e.handle) return;  // destroyed when it suspends
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Compact() {
    // A routine that starts or stops another gets here with depth 1; the outermost call cleans up
    // later.
    if (depth > 0) return;
    std::erase_if(entries, [](const Entry& e) { return e.stopped && !e.handle; });
}

void RoutineScheduler::Stop(Id id) {
    for (Entry& e : entries) {
        if (e.id == id && Alive(e)) Kill(e);
    }
    Compact();
}

int RoutineScheduler::Stop(const void* owner, std::string_view name) {
    int count = 0;
    for (Entry& e : entries) {
        if (e.owner == owner && e.name == name && Alive(e)) {
            Kill(e);
            ++count;
        }
    }
    Compact();
    return count;
}

void RoutineScheduler::StopAll(const void* owner) {
    for (Entry& e : entries) {
        if (e.owner == owner && Alive(e)) Kill(e);
    }
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (Entry& e : entries) {
        if (Alive(e)) Kill(e);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(Id id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const Entry& e) { return e.id == id && Alive(e); });
}

bool RoutineScheduler::IsRunning(const void* owner, std::string_view name) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.owner == owner && e.name == name && Alive(e);
    });
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), Alive));
}

void RoutineScheduler::ResumeDue(double now, int64_t frame) {
    // Routines started during this pass suspend in this frame and so are not visited.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        // A routine suspended in frame 7 is first looked at in frame 8.
        if (!Alive(e) || e.running || e.suspendFrame >= frame) continue;
        if (e.kind == Routine::Wait::Kind::Seconds && now < e.deadline) continue;
        Resume(i, now, frame);
    }
    Compact();
}

bool RoutineScheduler::WantsNextFrame(double now) const {
    return std::any_of(entries.begin(), entries.end(), [now](const Entry& e) {
        // Deadlines still ahead are reported by EarliestDeadline instead.
        return Alive(e) && (e.kind == Routine::Wait::Kind::Frame || e.deadline <= now);
    });
}

std::optional<double> RoutineScheduler::EarliestDeadline() const {
    std::optional<double> earliest;
    for (const Entry& e : entries) {
        if (!Alive(e) || e.kind != Routine::Wait::Kind::Seconds) continue;
        if (!earliest || e.deadline < *earliest) earliest = e.deadline;
    }
    return earliest;
}
