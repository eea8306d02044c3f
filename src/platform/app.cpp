#include "app.h"

#include "platform/app_fonts.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
App*& LiveApp() {
    static App* current = nullptr;
    return current;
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
    : options(startOptions), loop(drive), window(std::make_unique<QQuickWindow>()) {
    LiveApp() = this;
    System::SetLanguageOverride(options.language);
    System::SetRegionOverride(options.region);
    AppFonts::Load();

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

bool App::Start(const QString& firstScene) {
    window->show();
    return scenes->LoadSceneNow(firstScene);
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
