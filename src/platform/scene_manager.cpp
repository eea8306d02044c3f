/*
 * Swaps QML scenes under a host item and reuses costly views between them. LoadScene defers to the
 * end of the frame and LoadSceneNow does the change: it begins the new scene, unloads the old one,
 * then completes the new one. Lend records each keyed view as a loan; unloading moves loans that
 * lie in the old scene to a hidden shelf, from which later Lend calls take them. PrepareAhead and
 * a zero-delay timer fill the same shelf in small batches. Items can be deleted elsewhere, so they
 * are held in QPointers and checked before use.
 */
#include "scene_manager.h"

#include "platform/crisp_painted_item.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/view.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>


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

// Descends through every child item, since a View may sit below items that are not Views.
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
    // Runs first because it moves the lent views to the shelf, which is deleted next.
    UnloadActive();
    // The kept views go before the scenes whose contexts they use.
    delete shelfItem.data();
    shelf.clear();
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
    // A non-empty pending name means a callback is already queued: requests for A and then B in
    // one frame queue one callback, which loads B.
    const bool queued = !pending.isEmpty();
    pending = name;
    if (queued) return;
    loop->AtEndOfFrame([this] {
        const QString next = pending;
        // Cleared before loading, so that a request made during the load queues a callback of its
        // own.
        pending.clear();
        LoadSceneNow(next);
    });
}

void SceneManager::UnloadActive() {
    if (!active) return;
    Scene* old = active;
    // From here on Lend sees no active scene and makes views without recording loans or touching
    // the shelf.
    active = nullptr;
    // Routines end before anything is torn down, so none can run in a half-deleted scene.
    StopRoutinesIn(old);
    // Must come before the deletion below, which would take the lent views along with the scene.
    TakeBackFrom(old);
    if (!old->property(GAVE_UP_ITEMS).toBool()) {
        delete old;
        return;
    }
    old->setVisible(false);
    old->setParentItem(nullptr);
    // Detached from its parent, as the unique_ptr in retained becomes the only owner.
    old->setParent(nullptr);
    // A copy of the list, because each deleted child removes itself from the scene's own.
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
            // A creation that was begun is completed before its object is deleted.
            component.completeCreate();
            delete object;
        }
        return false;
    }
    UnloadActive();
    // Keeps the QML engine's garbage collector from deleting the scene.
    QQmlEngine::setObjectOwnership(scene, QQmlEngine::CppOwnership);
    scene->SetSceneName(name);
    scene->setParent(sceneHost);
    scene->setParentItem(sceneHost);
    scene->setSize(sceneHost->size());
    // Name, parents, size and active are all set before completeCreate, so code run on completion
    // finds the scene in place and can already borrow views.
    active = scene;
    component.completeCreate();
    if (loop) loop->RunPendingStarts();
    emit sceneLoaded(name);
    return true;
}

QQuickItem* SceneManager::Lend(const QString& key, QQmlComponent* viewTemplate, QQuickItem* parent) {
    if (key.isEmpty() || !active) return View::Instantiate(viewTemplate, parent);
    const auto [first, last] = shelf.equal_range(key);
    for (auto it = first; it != last;) {
        // Copied because the erase destroys the entry. Entries whose view was deleted meanwhile
        // are dropped on the way to the first live one.
        const Kept kept = it->second;
        it = shelf.erase(it);
        QQuickItem* item = kept.item;
        if (!item) continue;
        item->setParent(parent);
        item->setParentItem(parent);
        // Puts back the setting that Keep saved and switched off.
        if (auto* view = qobject_cast<View*>(item)) view->SetRectDriven(kept.rectDriven);
        // What it paints follows the scale of its new canvas.
        CrispPaintedItem::RefitAll(item);
        item->setVisible(true);
        loans.push_back({key, item});
        return item;
    }
    QQuickItem* item = View::Instantiate(viewTemplate, parent, engine ? engine->rootContext() : nullptr);
    if (item) loans.push_back({key, item});
    return item;
}

void SceneManager::TakeBack(QQuickItem* item) {
    for (auto it = loans.begin(); it != loans.end(); ++it) {
        if (it->item != item) continue;
        // Copied because the erase destroys the loan that holds the key.
        const Loan loan = *it;
        loans.erase(it);
        Keep(loan.key, item);
        return;
    }
    View::Destroy(item);
}

void SceneManager::TakeBackFrom(Scene* scene) {
    // Collected first and shelved afterwards: shelving a view also moves any lent view nested in
    // it out of the scene, and the walk up the parents would then miss that one.
    std::vector<Loan> back;
    std::erase_if(loans, [&](const Loan& loan) {
        // The view was deleted meanwhile, so its loan is dropped.
        if (!loan.item) return true;
        for (QQuickItem* up = loan.item->parentItem(); up; up = up->parentItem()) {
            if (up == scene) {
                back.push_back(loan);
                return true;
            }
        }
        return false;
    });
    for (const Loan& loan : back) Keep(loan.key, loan.item);
}

void SceneManager::Keep(const QString& key, QQuickItem* item) {
    if (!item) return;
    if (!persistentRoot) {
        View::Destroy(item);
        return;
    }
    QQuickItem* shelved = Shelf();
    auto* view = qobject_cast<View*>(item);
    // Read before it is switched off, so that Lend can restore it.
    const bool rectDriven = view && view->IsRectDriven();
    if (view) view->SetRectDriven(false);
    item->setParent(shelved);
    item->setParentItem(shelved);
    shelf.emplace(key, Kept{item, rectDriven});
}

QQuickItem* SceneManager::Shelf() {
    // Made on first use, and again if it was deleted; being hidden, it hides all the views on it.
    if (!shelfItem) {
        shelfItem = new QQuickItem(persistentRoot);
        shelfItem->setVisible(false);
    }
    return shelfItem;
}

int SceneManager::CountOf(const QString& key) const {
    const auto lent = std::count_if(loans.cbegin(), loans.cend(),
                                    [&](const Loan& loan) { return loan.item && loan.key == key; });
    return static_cast<int>(lent) + ShelvedCount(key);
}

void SceneManager::PrepareAhead(const QString& key, QQmlComponent* viewTemplate, int count) {
    if (key.isEmpty() || !viewTemplate || count <= 0) return;
    // A newer request for the same key replaces the older one and goes to the back of the queue.
    std::erase_if(ahead, [&](const Ahead& wanted) { return wanted.key == key; });
    ahead.push_back({key, viewTemplate, count});
    SchedulePreparing();
}

void SceneManager::StartPreparing(int perTurn) {
    // At least one a turn, since 0 means that preparing has not started.
    preparedPerTurn = std::max(1, perTurn);
    SchedulePreparing();
}

void SceneManager::SchedulePreparing() {
    if (preparedPerTurn <= 0 || preparingScheduled || ahead.empty()) return;
    preparingScheduled = true;
    // Each batch gets its own turn of the event loop, so other events are handled in between. With
    // this as context, the call is dropped if the manager is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Reset first, or the SchedulePreparing below would return without queueing the next
        // batch.
        preparingScheduled = false;
        if (PrepareNext(preparedPerTurn)) SchedulePreparing();
    });
}

bool SceneManager::PrepareNext(int pieces) {
    if (!persistentRoot) {
        ahead.clear();
        return false;
    }
    while (pieces > 0 && !ahead.empty()) {
        Ahead& wanted = ahead.front();
        // The count is a total, not a number to add: with 5 wanted, 2 lent and 1 shelved, 2 more
        // are made.
        if (!wanted.viewTemplate || CountOf(wanted.key) >= wanted.count) {
            ahead.erase(ahead.begin());
            continue;
        }
        // Made where a view back from its scene waits, in the context a lent view is made in.
        QQuickItem* item = View::Instantiate(wanted.viewTemplate, Shelf(), engine ? engine->rootContext() : nullptr);
        if (!item) {
            // Dropped because a failed view uses up no piece, and the loop would try the same
            // template forever.
            ahead.erase(ahead.begin());
            continue;
        }
        Keep(wanted.key, item);
        --pieces;
    }
    return !ahead.empty();
}

void SceneManager::KeepAcrossScenes(QQuickItem* item) {
    if (!item || !persistentRoot) return;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        // Marked before the item moves, while its parent chain still leads to the scene;
        // UnloadActive then keeps the emptied scene object.
        if (auto* scene = qobject_cast<Scene*>(up)) scene->setProperty(GAVE_UP_ITEMS, true);
    }
    // The QObject parent decides who deletes the item and the parent item where it is shown, so
    // both have to change.
    item->setParent(persistentRoot);
    item->setParentItem(persistentRoot);
}
