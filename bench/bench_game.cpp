/*
 * Puts the app together over process-wide state: the log sink, the engine clock and the preference
 * store. The store is installed before the App is built and removed only after the App is gone.
 * Start and Frame both settle the event loop, so work queued by a scene change or a tick is
 * handled before a caller looks at the result.
 */
#include "bench_game.h"

#include "platform/analytics.h"
#include "platform/engine_clock.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/scene_manager.h"
#include "platform/sqlite_preference_store.h"
#include "services/house_ad_network.h"
#include "services/local_game_services.h"
#include "services/social_api.h"
#include "services/views/ad_manager_controller.h"
#include "services/views/game_services_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>

#include <cstdio>

void BenchGame::PrepareEnvironment() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/numerella-bench-runtime");
        QDir().mkpath(runtime);
        // Qt expects the runtime folder to be open to its owner alone (mode 0700) and warns
        // otherwise.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}

BenchGame::BenchGame(FrameLoop::Drive drive, QSize windowSize) {
    Log::SetSink([](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) std::fprintf(stderr, "warning: %s\n", line.c_str());
    });
    App::ChooseGraphicsApi();
    if (drive == FrameLoop::Drive::Manual) EngineClock::SetManual(0.0);
    const std::string dir = dataDir.path().toStdString();
    PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(dir));
    Analytics::SetDataDir(dir);
    GameServicesWindow::Install();
    SocialAPI::Start();

    AppOptions options;
    options.windowSize = windowSize;
    options.dataDir = dataDir.path();
    app = std::make_unique<App>(options, drive);
    AdManagerController::Configure(HouseAdNetwork::Settings{});
    AdManagerController::Create(*app);
}

BenchGame::~BenchGame() {
    // The App goes while the store is still installed, and settling runs the deletions it
    // deferred, so a preference written on the way out is still there for the flush.
    app.reset();
    Settle();
    PreferenceStore::Instance().Flush();
    PreferenceStore::Install(nullptr);
    Log::SetSink({});
}

bool BenchGame::Start() {
    const bool started = app->Start();
    Settle();
    return started;
}

QString BenchGame::SceneName() const { return app->Scenes().ActiveSceneName(); }

void BenchGame::Frame() {
    EngineClock::Advance(FrameLoop::FRAME_INTERVAL);
    app->Frames().Tick();
    Settle();
    // Grabbing renders the window at once, which puts the drawing cost inside the frame; the image
    // itself is dropped.
    if (app->Window()->grabWindow().isNull()) std::fputs("warning: the window could not be drawn\n", stderr);
}

bool BenchGame::FramesUntilScene(const QString& name, int maxFrames) {
    // The name is tested before each frame, so a scene that is already active costs none.
    for (int i = 0; i < maxFrames && SceneName() != name; ++i) Frame();
    return SceneName() == name;
}

void BenchGame::Settle() {
    // processEvents alone can leave deferred deletions waiting, so they are sent first; further
    // rounds pick up what the handlers of an earlier round posted.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
