#include "scene_manager.h"

#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/view.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>


namespace {
SceneManager*& Current() {
    static SceneManager* current = nullptr;
    return current;
}

// Marks a scene one of whose items is kept across scenes.
constexpr const char* GAVE_UP_ITEMS = "_numerellaGaveUpItems";

// Scene names are plain identifiers: a name never becomes a path outside the scene folder.
bool IsSceneName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

void StopRoutinesIn(QQuickItem* item) {
    if (auto* view = qobject_cast<View*>(item)) view->StopAllRoutines();
    for (QQuickItem* child : item->childItems()) StopRoutinesIn(child);
}
}  // namespace

SceneManager::SceneManager(QQmlEngine* qmlEngine, QQuickItem* host, QQuickItem* persistent, QUrl folder,
                           FrameLoop* frameLoop, QObject* parent)
    : QObject(parent),
      engine(qmlEngine),
      sceneHost(host),
      persistentRoot(persistent),
      sceneFolder(std::move(folder)),
      loop(frameLoop) {
    Current() = this;
    if (sceneHost) {
        const auto follow = [this] {
            if (active && sceneHost) active->setSize(sceneHost->size());
        };
        connect(sceneHost, &QQuickItem::widthChanged, this, follow);
        connect(sceneHost, &QQuickItem::heightChanged, this, follow);
    }
}

SceneManager::~SceneManager() {
    UnloadActive();
    retained.clear();
    if (Current() == this) Current() = nullptr;
}

SceneManager* SceneManager::Instance() { return Current(); }

QString SceneManager::ActiveSceneName() const { return active ? active->SceneName() : QString(); }

void SceneManager::LoadScene(const QString& name) {
    if (!loop) {
        LoadSceneNow(name);
        return;
    }
    const bool queued = !pending.isEmpty();
    pending = name;
    if (queued) return;
    loop->AtEndOfFrame([this] {
        const QString next = pending;
        pending.clear();
        LoadSceneNow(next);
    });
}

void SceneManager::UnloadActive() {
    if (!active) return;
    Scene* old = active;
    active = nullptr;
    // Routines end before anything is torn down, so none can run in a half-deleted scene.
    StopRoutinesIn(old);
    if (!old->property(GAVE_UP_ITEMS).toBool()) {
        delete old;
        return;
    }
    old->setVisible(false);
    old->setParentItem(nullptr);
    old->setParent(nullptr);
    const QList<QObject*> children = old->children();
    for (QObject* child : children) delete child;
    retained.emplace_back(old);
}

bool SceneManager::LoadSceneNow(const QString& name) {
    if (!IsSceneName(name) || !engine || !sceneHost) {
        Log::Warning("LoadScene: no scene named \"" + name.toStdString() + "\"");
        return false;
    }
    QQmlComponent component(engine, sceneFolder.resolved(QUrl(name + QStringLiteral(".qml"))),
                            QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        Log::Warning("LoadScene " + name.toStdString() + ": " + component.errorString().trimmed().toStdString());
        return false;
    }
    // Made first, completed after the old scene is gone: the new scene's views wake up alone.
    QObject* object = component.beginCreate(engine->rootContext());
    auto* scene = qobject_cast<Scene*>(object);
    if (!scene) {
        Log::Warning("LoadScene " + name.toStdString() + ": the root of the file is not a Scene");
        if (object) {
            component.completeCreate();
            delete object;
        }
        return false;
    }
    UnloadActive();
    QQmlEngine::setObjectOwnership(scene, QQmlEngine::CppOwnership);
    scene->SetSceneName(name);
    scene->setParent(sceneHost);
    scene->setParentItem(sceneHost);
    scene->setSize(sceneHost->size());
    active = scene;
    component.completeCreate();
    if (loop) loop->RunPendingStarts();
    emit sceneLoaded(name);
    return true;
}

void SceneManager::KeepAcrossScenes(QQuickItem* item) {
    if (!item || !persistentRoot) return;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (auto* scene = qobject_cast<Scene*>(up)) scene->setProperty(GAVE_UP_ITEMS, true);
    }
    item->setParent(persistentRoot);
    item->setParentItem(persistentRoot);
}
