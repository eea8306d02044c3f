#include "app.h"

#include "platform/app_fonts.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/text_scale.h"
#include "platform/view_templates.h"

#include "engine/sudoku_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace {
App*& LiveApp() {
    static App* current = nullptr;
    return current;
}

// Milliseconds since the system started this process: its start time in /proc (in clock ticks,
// so up to one tick early, which errs on the long side) against the boot-time clock it is kept
// on. Where there is no /proc, since the first call.
double MillisSinceProcessStart() {
    static const auto firstCall = std::chrono::steady_clock::now();
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // The fields after the command name, which is in parentheses and may hold spaces; the start
    // time is field 22 of the line, the 20th after the name.
    const size_t close = text.rfind(')');
    timespec boot{};
    if (close != std::string::npos && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
        std::istringstream fields(text.substr(close + 1));
        std::string field;
        for (int i = 0; i < 20 && fields >> field; ++i) {}
        char* end = nullptr;
        const unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
        const long perSecond = sysconf(_SC_CLK_TCK);
        if (fields && end && *end == '\0' && perSecond > 0) {
            const double nowMs = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
            return nowMs - static_cast<double>(ticks) * 1000.0 / static_cast<double>(perSecond);
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstCall).count();
}

// Whether drawing can use a GPU. On a Linux desktop the GPU drivers show as devices in /dev/dri
// (and LIBGL_ALWAYS_SOFTWARE asks for software OpenGL); elsewhere a GPU is taken as present.
bool HasGpuDevice() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0) return false;
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("card*"), QStringLiteral("renderD*")},
                                                        QDir::System | QDir::Files).isEmpty();
#else
    return true;
#endif
}

// Everything the game draws outside a puzzle's generation (which seeds the generator itself and
// puts its state back) comes from the shared generator, seeded once per process: from `seed`
// when given (repeatable screenshots), else from the clock.
void InstallRandomSource(std::optional<uint32_t> seed) {
    static std::once_flag seeded;
    std::call_once(seeded, [seed] {
        const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        Random::Instance().Seed(seed.value_or(static_cast<uint32_t>(now ^ (now >> 32))));
    });
    SudokuUtils::SetRandomSource(&Random::Instance());
}

// An item that always covers its parent.
QQuickItem* CoveringLayer(QQuickItem* parent, QObject* context) {
    auto* layer = new QQuickItem(parent);
    const auto follow = [layer, parent] { layer->setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, context, follow);
    QObject::connect(parent, &QQuickItem::heightChanged, context, follow);
    follow();
    return layer;
}
}  // namespace

App::App(const AppOptions& startOptions, FrameLoop::Drive drive)
    : options(startOptions), loop(drive) {
    LiveApp() = this;
    InstallRandomSource(options.randomSeed);
    System::SetLanguageOverride(options.language);
    System::SetRegionOverride(options.region);
    translations.Install(System::Language());
    // The typeface before the window: a font added while a window exists makes that window drop
    // its font caches and lay out every text again before its first frame.
    AppFonts::Load();
    TextScale::SetSystemSetting(TextScale::ReadSystemSetting());
    window = std::make_unique<QQuickWindow>();

    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);

    window->setTitle(QStringLiteral("Numerella"));
    window->setColor(QColor(0x1b, 0x1f, 0x3b));
    window->resize(options.windowSize);
    window->installEventFilter(this);
    if (drive == FrameLoop::Drive::Automatic) {
        // A window that animates gets frames too.
        connect(window.get(), &QQuickWindow::afterAnimating, &loop, &FrameLoop::RequestFrame);
    }
    Screen::Attach(window.get(), options.safeAreaInsets);

    QQuickItem* content = window->contentItem();
    sceneHost = CoveringLayer(content, this);
    persistentRoot = CoveringLayer(content, this);
    scenes = std::make_unique<SceneManager>(&engine, sceneHost, persistentRoot, QUrl(QString::fromLatin1(SCENE_FOLDER)),
                                            &loop);
}

App::~App() {
    scenes.reset();
    Screen::Detach(window.get());
    window.reset();
    System::SetLanguageOverride(std::nullopt);
    System::SetRegionOverride(std::nullopt);
    Input::Reset();
    if (LiveApp() == this) LiveApp() = nullptr;
}

App* App::Current() { return LiveApp(); }

void App::ChooseGraphicsApi() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) return;
    if (QGuiApplication::platformName() == u"offscreen" || !HasGpuDevice()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

bool App::Start(const QString& firstScene) {
    window->show();
    const bool loaded = scenes->LoadSceneNow(firstScene);
    // Connected once the scene is there, so that the frame timed is the scene's, not an empty
    // window's.
    if (loaded && options.reportStartupTime) ReportFirstFrame();
    if (loaded) LoadTemplatesAfterFirstFrame();
    return loaded;
}

void App::LoadTemplatesAfterFirstFrame() {
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Queued: a threaded render loop swaps on its own thread, and QML is compiled on this one.
    *connection = connect(window.get(), &QQuickWindow::frameSwapped, this, [this, connection] {
        QObject::disconnect(*connection);
        LoadNextTemplate();
    }, Qt::QueuedConnection);
}

void App::LoadNextTemplate() {
    // One template a turn of the event loop, so that taps and frames wait for one at most.
    if (ViewTemplates::LoadNext(engine)) {
        QTimer::singleShot(0, this, &App::LoadNextTemplate);
        return;
    }
    // Then the views that screens asked to have made ahead, a few a turn.
    if (scenes) scenes->StartPreparing(VIEWS_PREPARED_PER_TURN);
}

void App::ReportFirstFrame() {
    const double sceneMs = MillisSinceProcessStart();
    auto reported = std::make_shared<std::atomic_bool>(false);
    // Direct: a threaded render loop swaps on its own thread, and the time is taken there.
    connect(window.get(), &QQuickWindow::frameSwapped, this, [sceneMs, reported] {
        if (reported->exchange(true)) return;
        std::printf("startup: first frame drawn %.1f ms after process start (first scene made at %.1f ms)\n",
                    MillisSinceProcessStart(), sceneMs);
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

void App::ScheduleScreenshot(const QString& file, double seconds) {
    QTimer::singleShot(static_cast<int>(seconds * 1000.0), this, [this, file] {
        const QImage image = window->grabWindow();
        const bool saved = !image.isNull() && image.save(file, "PNG");
        if (!saved) Log::Warning("Screenshot could not be saved: " + file.toStdString());
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window.get()) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_R && key->modifiers().testFlag(Qt::ControlModifier)) {
                if (!key->isAutoRepeat()) Screen::Rotate();
                return true;
            }
            if (!key->isAutoRepeat()) {
                Input::Press(Input::FromQt(key->key(), key->modifiers()));
                loop.RequestFrame();
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
        case QEvent::Resize:
            loop.RequestFrame();
            return false;
        default:
            return false;
    }
}
