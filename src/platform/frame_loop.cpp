/*
 * Runs the game's frames on demand. Requests, new views, input and routines decide through
 * NextTickTime when the next frame is due; a timer then calls Tick, or Advance steps through the
 * same times on the manual clock. A tick handles input, starts, updates, due routines and
 * end-of-frame actions in that order. Views and actions may call back into the loop meanwhile, so
 * the lists are changed in ways that keep the running passes valid.
 */
#include "frame_loop.h"

#include "platform/engine_clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/view.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {
FrameLoop*& Current() {
    static FrameLoop* current = nullptr;
    return current;
}

// Runs one engine call of a view; an exception is logged and ends nothing else.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Warning(std::string("Exception: ") + e.what());
    }
}
}  // namespace

FrameLoop::FrameLoop(Drive loopDrive, QObject* parent) : QObject(parent), drive(loopDrive) {
    Current() = this;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameLoop::Tick);
}

FrameLoop::~FrameLoop() {
    routines.StopEverything();
    // A loop created later may have taken this place already and must keep it.
    if (Current() == this) Current() = nullptr;
}

FrameLoop* FrameLoop::Instance() { return Current(); }

// During a tick the time stands still, so everything in one frame sees the same moment.
double FrameLoop::Time() const { return inTick ? tickTime : EngineClock::Now(); }

void FrameLoop::AddView(View* view) {
    views.push_back(view);
    pendingStarts.push_back(view);
    RequestFrame();
}

void FrameLoop::RemoveView(View* view) {
    // Entries are blanked, not erased, because a view may go away while a pass walks these lists
    // by index; Tick erases the blanks from `views` at its end.
    std::replace(views.begin(), views.end(), view, static_cast<View*>(nullptr));
    std::replace(pendingStarts.begin(), pendingStarts.end(), view, static_cast<View*>(nullptr));
    std::replace(startBatch.begin(), startBatch.end(), view, static_cast<View*>(nullptr));
    viewsRemoved = true;
}

void FrameLoop::AtEndOfFrame(std::function<void()> action) {
    endOfFrame.push_back(std::move(action));
    RequestFrame();
}

void FrameLoop::RequestFrame() {
    frameRequested = true;
    Schedule();
}

std::optional<double> FrameLoop::NextTickTime() const {
    const double now = EngineClock::Now();
    // Frames are at least one frame interval apart.
    const double nextFrame = lastTickTime ? std::max(now, *lastTickTime + FRAME_INTERVAL) : now;
    if (frameRequested || !pendingStarts.empty() || !endOfFrame.empty() || Input::HasPending() ||
        routines.WantsNextFrame(now)) {
        return nextFrame;
    }
    if (const auto deadline = routines.EarliestDeadline()) return std::max(*deadline, nextFrame);
    return std::nullopt;
}

std::optional<double> FrameLoop::NextTickDelay() const {
    const auto at = NextTickTime();
    if (!at) return std::nullopt;
    return std::max(0.0, *at - EngineClock::Now());
}

void FrameLoop::Schedule() {
    // Requests made during a tick need no timer yet, as Tick schedules once when it finishes.
    if (drive != Drive::Automatic || inTick) return;
    const auto delay = NextTickDelay();
    if (!delay) {
        timer.stop();
        return;
    }
    // Rounded up, since rounding down could fire the timer before the frame is due.
    const int ms = static_cast<int>(std::ceil(*delay * 1000.0));
    // A shot that comes sooner or at the same time stays; restarting it would only put the frame
    // off.
    if (timer.isActive() && timer.remainingTime() <= ms) return;
    timer.start(ms);
}

int FrameLoop::Advance(double seconds, const std::function<void()>& afterTick) {
    if (!EngineClock::IsManual()) return 0;
    const double end = EngineClock::Now() + std::max(0.0, seconds);
    int ticks = 0;
    for (;;) {
        const auto at = NextTickTime();
        if (!at || *at > end) break;
        // The clock jumps to each due time in turn, so a long step runs its frames one by one
        // instead of as a single late one.
        EngineClock::SetManual(std::max(*at, EngineClock::Now()));
        Tick();
        ++ticks;
        if (afterTick) afterTick();
    }
    // Covers the rest of the step after the last tick, so the full time passes even when no frame
    // was due.
    EngineClock::SetManual(std::max(end, EngineClock::Now()));
    return ticks;
}

void FrameLoop::Tick() {
    if (inTick) return;
    inTick = true;
    // Cleared before any callback runs, so that a request made during this tick leads to another
    // frame.
    frameRequested = false;
    ++frameCount;
    tickTime = EngineClock::Now();
    lastTickTime = tickTime;

    Input::BeginFrame();
    RunPendingStarts();
    UpdateViews();
    routines.ResumeDue(tickTime, frameCount);
    RunEndOfFrame();
    Input::EndFrame();

    if (viewsRemoved) {
        std::erase(views, nullptr);
        viewsRemoved = false;
    }
    inTick = false;
    Schedule();
}

void FrameLoop::RunPendingStarts() {
    // Starts may create views, which queue further starts: run until none is left.
    if (!startBatch.empty()) return;  // already running further up the stack
    while (!pendingStarts.empty()) {
        // The swap leaves the pending list empty for views created by these starts, and the outer
        // loop picks them up next.
        startBatch.swap(pendingStarts);
        for (size_t i = 0; i < startBatch.size(); ++i) {
            if (View* view = startBatch[i]) Guarded([view] { view->RunStart(); });
        }
        startBatch.clear();
    }
}

void FrameLoop::UpdateViews() {
    // Views created during the pass are not updated before their first frame.
    const size_t count = views.size();
    // Walked by index because an update may add views, and the growing vector could invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        if (View* view = views[i]) Guarded([view] { view->RunUpdate(); });
    }
}

void FrameLoop::RunEndOfFrame() {
    if (endOfFrame.empty()) return;
    std::vector<std::function<void()>> actions;
    // Taken out first, so an action queued by another action waits for the next frame instead of
    // prolonging this one.
    actions.swap(endOfFrame);
    for (auto& action : actions) Guarded(action);
    // Views created by the actions are started within this same frame.
    RunPendingStarts();
}
