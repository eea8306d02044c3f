#pragma once

#include "platform/app.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QSize>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QQuickItem;
class QQuickWindow;
class Scene;

// Boots the game offscreen for view tests: an in-memory preference store, the manual engine
// clock and manual frames, so that everything it does is deterministic. It opens scenes, taps
// views and presses keys as a player would (through the window's events), advances time, reads
// what views show and saves screenshots. Everything logged is recorded. NUMERELLA_TEST_LANGUAGE,
// when set, is the system language (the looks tests run in every translation).
//
// The test program must create the QGuiApplication after PrepareEnvironment() (harness_main
// does both).
class AppHarness {
public:
    explicit AppHarness(QSize windowSize = AppOptions::DEFAULT_SIZE, QMarginsF safeAreaInsets = {});
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // Offscreen platform, software drawing, a private runtime folder: set before Qt starts.
    static void PrepareEnvironment();

    App& GetApp() { return *app; }
    QQuickWindow* Window() const;
    FrameLoop& Frames() { return app->Frames(); }
    Scene* ActiveScene() const;

    // Replaces the active scene at once and lets it settle; false when it could not be made.
    bool OpenScene(const QString& name);
    // The first item named `objectName` in the window (depth-first), or nullptr.
    QQuickItem* Find(const QString& objectName) const;
    template <class T>
    T* FindAs(const QString& objectName) const {
        return qobject_cast<T*>(Find(objectName));
    }

    // Clicks the middle of the named item with the mouse, then runs a frame. False when there is
    // no such item or it is hidden or disabled.
    bool Tap(const QString& objectName);
    // Presses and releases a key on the window, then runs a frame.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One frame later: the clock moves one frame interval and a frame is ticked.
    void Frame();
    // Moves engine time forward, ticking every frame that falls due.
    void Advance(double seconds);
    // Delivers posted events (deferred deletions, layout) and redraws what changed.
    void Settle();
    void Resize(QSize size);

    // The item's "markup" (rich-text views) or else its "text".
    QString Text(const QString& objectName) const;
    QColor Color(const QString& objectName, const char* property = "color") const;
    QImage Grab();
    bool SaveScreenshot(const QString& path);

    const std::vector<std::string>& Warnings() const { return warnings; }
    void ClearWarnings() { warnings.clear(); }

private:
    std::unique_ptr<App> app;
    std::vector<std::string> warnings;
};
