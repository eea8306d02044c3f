#pragma once

#include "platform/routine_scheduler.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class View;

// The engine's frames. One tick runs, in order: the keys that went down since the last tick,
// the Start of views created since, Update of every active view (in creation order), the timed
// routines whose wait is over, and the work queued for the end of the frame (scene changes).
//
// Frames are ticked only when something needs them: a routine that waits, input, a new view, a
// scene change or a window that animates; an idle screen costs nothing. An automatic loop ticks
// from a timer on the main thread; a manual loop (tests) ticks only when told, and
// NextTickDelay() says when the next tick is due, so tests advance time deterministically.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    enum class Drive { Automatic, Manual };
    static constexpr double FRAME_INTERVAL = 1.0 / 60.0;

    explicit FrameLoop(Drive drive, QObject* parent = nullptr);
    ~FrameLoop() override;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The live loop, or nullptr.
    static FrameLoop* Instance();

    Drive GetDrive() const { return drive; }
    void Tick();
    // Asks for a tick soon (at most one frame interval after the last).
    void RequestFrame();
    // The engine time at which the next tick is due; none when nothing waits.
    std::optional<double> NextTickTime() const;
    // Seconds from now until then (0 when overdue); none when nothing waits.
    std::optional<double> NextTickDelay() const;
    // Re-arms the automatic timer after a change of what waits (nothing to do when manual).
    void Schedule();
    // With the manual engine clock: moves it `seconds` forward, ticking every frame that falls
    // due on the way, each at its own time; `afterTick` runs after each. Returns the ticks run.
    int Advance(double seconds, const std::function<void()>& afterTick = {});

    // Engine time of the current frame; between frames, engine time now.
    double Time() const;
    int64_t FrameCount() const { return frameCount; }
    bool InTick() const { return inTick; }
    RoutineScheduler& Routines() { return routines; }

    // Runs `action` at the end of the current frame (or of the next one, between frames).
    void AtEndOfFrame(std::function<void()> action);
    // Starts the views created since the last tick, at once (used after a scene change, so that
    // the first frame drawn shows a started scene).
    void RunPendingStarts();

    // Views register themselves.
    void AddView(View* view);
    void RemoveView(View* view);

private:
    void UpdateViews();
    void RunEndOfFrame();

    Drive drive;
    RoutineScheduler routines;
    QTimer timer;
    // Slots of destroyed views are set to nullptr and removed between ticks.
    std::vector<View*> views;
    std::vector<View*> pendingStarts;
    // The starts being run now.
    std::vector<View*> startBatch;
    std::vector<std::function<void()>> endOfFrame;
    int64_t frameCount = 0;
    double tickTime = 0.0;
    std::optional<double> lastTickTime;
    bool inTick = false;
    bool frameRequested = false;
    bool viewsRemoved = false;
};
