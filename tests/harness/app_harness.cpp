/*
 * Runs the real application inside a test, with a hand-driven clock, preferences kept in memory
 * and a fixed random seed, so that runs repeat. The constructor sets up these process-wide
 * services before creating the app, and the destructor takes them down after it. Input goes
 * through simulated mouse and key events, each followed by one frame. Frame moves the clock, ticks
 * the app and then settles pending events, while lookups and screenshots read the live item tree
 * without moving time.
 */
#include "app_harness.h"

#include "platform/engine_clock.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "platform/qt_log_bridge.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <vector>

// A statically linked QML plugin has to be referenced like this, or the linker may leave it out
// and its types would be missing at run time.
Q_IMPORT_QML_PLUGIN(NumerellaPlugin)

namespace {
constexpr uint32_t HARNESS_SEED = 20261225;

// Searches depth first, testing a parent before its children, so the first match wins when several
// items share a name. It follows visual children, not QObject ownership.
QQuickItem* FindIn(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindIn(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Has to run before the Qt application object is created, because the platform plugin is chosen at
// that point.
void AppHarness::PrepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/numerella-test-runtime");
        QDir().mkpath(runtime);
        // Qt expects the runtime directory to be accessible to its owner alone and warns about
        // other permissions.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}

AppHarness::AppHarness(QSize windowSize, QMarginsF safeAreaInsets) {
    EngineClock::SetManual(0.0);
    PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
    // The sink captures this object, so it must be replaced before the harness is gone; the
    // destructor does that.
    Log::SetSink([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
        std::fprintf(stderr, "%s%s\n", level == Log::Level::Warning ? "warning: " : "", line.c_str());
    });
    QtLogBridge::Install();

    AppOptions options;
    options.windowSize = windowSize;
    options.safeAreaInsets = safeAreaInsets;
    // The looks tests run again in each translation with the language set from outside.
    if (const QString language = qEnvironmentVariable("NUMERELLA_TEST_LANGUAGE"); !language.isEmpty()) {
        options.language = language;
    }
    app = std::make_unique<App>(options, FrameLoop::Drive::Manual);
    // The game seeds its generator from the clock; a test draws the same every time it runs.
    Random::Instance().Seed(HARNESS_SEED);
    app->Window()->show();
    Settle();
}

AppHarness::~AppHarness() {
    // The app goes first, while the log sink and preference store are still installed for anything
    // its teardown does. Objects it handed to deleteLater are then destroyed before those services
    // are removed.
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QtLogBridge::Uninstall();
    Log::SetSink({});
    PreferenceStore::Install(nullptr);
    Screen::SetDpiOverride(0.0);
    EngineClock::SetAutomatic();
}

QQuickWindow* AppHarness::Window() const { return app->Window(); }

Scene* AppHarness::ActiveScene() const { return app->Scenes().ActiveScene(); }

bool AppHarness::OpenScene(const QString& name) {
    const bool loaded = app->Scenes().LoadSceneNow(name);
    Settle();
    return loaded;
}

QQuickItem* AppHarness::Find(const QString& objectName) const {
    return FindIn(app->Window()->contentItem(), objectName);
}

// Returns false for an item that is missing, hidden or disabled, which includes being hidden or
// disabled through an ancestor. True means that the click was sent, not that the item reacted:
// another item on top could take it.
bool AppHarness::Tap(const QString& objectName) {
    Settle();
    QQuickItem* item = Find(objectName);
    if (!item || !item->isVisible() || !item->isEnabled()) return false;
    // Rows, columns and other positioners place their children when the window next polishes
    // its items, which is when it next draws, on a real-time timer; polish the item's
    // ancestors now, from the top, so the tap lands where the item will be drawn.
    std::vector<QQuickItem*> chain;
    for (QQuickItem* p = item; p; p = p->parentItem()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ensurePolished();
    // An item 100 by 40 placed unscaled at (10, 20) in the scene is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app->Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Frame();
    return true;
}

// The key goes to the window, so the item holding focus receives it.
void AppHarness::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(app->Window(), key, modifiers);
    Frame();
}

void AppHarness::Frame() {
    // The clock moves before the tick, so code run by the tick already sees the new time.
    EngineClock::Advance(FrameLoop::FRAME_INTERVAL);
    app->Frames().Tick();
    Settle();
}

void AppHarness::Advance(double seconds) {
    app->Frames().Advance(seconds, [this] { Settle(); });
    // Settles once more at the end, whatever the callback has already handled.
    Settle();
}

void AppHarness::Settle() {
    // Handling one event can post others, so a single pass is not enough: an object passed to
    // deleteLater in the first pass is destroyed in the second. Deferred deletions are sent
    // explicitly because processEvents does not deliver them here. The fixed count keeps items
    // that repost events from looping for ever.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void AppHarness::Resize(QSize size) {
    app->Window()->resize(size);
    Settle();
    Frame();
}

// A markup property takes precedence even when it is empty, since an existing property gives a
// valid variant. A missing item also yields an empty string, so check Find when the difference
// matters.
QString AppHarness::Text(const QString& objectName) const {
    const QQuickItem* item = Find(objectName);
    if (!item) return {};
    const QVariant markup = item->property("markup");
    return markup.isValid() ? markup.toString() : item->property("text").toString();
}

QColor AppHarness::Color(const QString& objectName, const char* property) const {
    const QQuickItem* item = Find(objectName);
    // A missing item or property gives an invalid colour, which is not the same as black.
    return item ? item->property(property).value<QColor>() : QColor();
}

QImage AppHarness::Grab() {
    Settle();
    return app->Window()->grabWindow();
}

bool AppHarness::SaveScreenshot(const QString& path) {
    const QImage image = Grab();
    // An empty grab fails before any file is written, and a path that can't be written also
    // returns false.
    return !image.isNull() && image.save(path, "PNG");
}
