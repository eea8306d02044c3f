#pragma once

#include "platform/app_options.h"
#include "platform/frame_loop.h"
#include "platform/translations.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

class QQuickItem;
class QQuickWindow;
class SceneManager;

// One run of the game's engine: the window, the QML engine, the scenes, the frames and the
// screen, put together from the start-up options. The window's content is the active scene with
// the items kept across scenes above it. Keys, taps and resizes ask for frames; Ctrl+R rotates
// the window.
class App : public QObject {
    Q_OBJECT

public:
    // Where the scene files live (the game's QML module).
    static constexpr const char* SCENE_FOLDER = "qrc:/qt/qml/Numerella/";
    static constexpr const char* FIRST_SCENE = "MainMenu";
    // Views made ahead per turn of the event loop while the window idles (a cell takes ~0.1 ms).
    static constexpr int VIEWS_PREPARED_PER_TURN = 9;

    App(const AppOptions& options, FrameLoop::Drive drive);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The live app, or nullptr.
    static App* Current();
    // Draws with Qt Quick's software renderer where a GPU would only be emulated: on the
    // offscreen platform, and on a Linux desktop without any GPU device, where OpenGL falls
    // back to a software rasteriser that is slower to start, heavier and busier per frame.
    // QT_QUICK_BACKEND and QSG_RHI_BACKEND, when set, decide instead. Call after the
    // QGuiApplication is made and before any window.
    static void ChooseGraphicsApi();

    // Shows the window and loads the first scene; false when it could not be loaded. With
    // --startup-time, the first frame drawn of that scene is timed and ends the run.
    bool Start(const QString& firstScene = QString::fromLatin1(FIRST_SCENE));
    // Saves a PNG of the window after `seconds` and then quits (exit code 1 when it failed).
    void ScheduleScreenshot(const QString& file, double seconds);

    QQuickWindow* Window() const { return window.get(); }
    QQmlEngine& Engine() { return engine; }
    FrameLoop& Frames() { return loop; }
    SceneManager& Scenes() { return *scenes; }
    const AppOptions& Options() const { return options; }
    // The translation the texts are drawn in; empty for English.
    const QString& Language() const { return translations.Loaded(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // With --startup-time: prints the time of the first frame drawn and quits.
    void ReportFirstFrame();
    // The templates left for later (ViewTemplates) are compiled once the first frame is drawn,
    // one a turn of the event loop.
    void LoadTemplatesAfterFirstFrame();
    void LoadNextTemplate();

    AppOptions options;
    // Loaded before the first view, so that every text is drawn in the player's language.
    Translations translations;
    // Declared in teardown order: the scenes go first, then the window, the engine, the frames.
    FrameLoop loop;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* sceneHost = nullptr;
    QQuickItem* persistentRoot = nullptr;
    std::unique_ptr<SceneManager> scenes;
};
