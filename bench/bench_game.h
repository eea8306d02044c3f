#pragma once

#include "platform/app.h"
#include "platform/frame_loop.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The game as the numerella program puts it together (SQLite preferences in a fresh data
// folder, analytics, game services, the advert manager beside the scenes, the program's choice
// of renderer), for the memory and processor measurements. With manual frames the engine clock
// is manual too and frames run only through Frame().
class BenchGame {
public:
    // The offscreen platform unless QT_QPA_PLATFORM says otherwise: call before the
    // QGuiApplication.
    static void PrepareEnvironment();

    BenchGame(FrameLoop::Drive drive, QSize windowSize = AppOptions::DEFAULT_SIZE);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Opens the main menu; false when it could not be made.
    bool Start();
    App& GetApp() { return *app; }
    QString SceneName() const;

    // Manual frames: the clock moves one frame interval, a frame is ticked and the window drawn.
    void Frame();
    // Frames until the scene `name` is active, at most `maxFrames`; whether it became active.
    bool FramesUntilScene(const QString& name, int maxFrames = 10);
    // Delivers posted events, deferred deletions included.
    static void Settle();

    // The first item named `objectName` of type T in the active scene, or nullptr.
    template <class T>
    T* Find(const QString& objectName) const {
        QObject* scene = app->Scenes().ActiveScene();
        return scene ? scene->findChild<T*>(objectName) : nullptr;
    }

private:
    QTemporaryDir dataDir;
    std::unique_ptr<App> app;
};
