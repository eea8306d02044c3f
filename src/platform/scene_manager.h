#pragma once

#include "platform/scene.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

class FrameLoop;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// Loads the game's scenes into the window. A scene is a QML file "<name>.qml" in the scene
// folder whose root is made the window's content; one scene is active at a time. Items kept
// across scenes live beside the scene, under the persistent root, and survive every change.
//
// A kept item still belongs to the QML context of the file it was declared in: its inline
// templates (Component { … }) and bindings need that context. So when a scene that gave up an
// item is replaced, everything in it is deleted but the empty scene object itself, which stays
// hidden until the manager goes.
class SceneManager : public QObject {
    Q_OBJECT

public:
    // `sceneHost` receives the active scene and `persistentRoot` the kept items; both cover the
    // window. Scenes are instantiated by `engine`; changes are timed by `loop`.
    SceneManager(QQmlEngine* engine, QQuickItem* sceneHost, QQuickItem* persistentRoot, QUrl sceneFolder,
                 FrameLoop* loop, QObject* parent = nullptr);
    ~SceneManager() override;

    // The live manager, or nullptr.
    static SceneManager* Instance();

    // Replaces the active scene with `name` after the current frame (the last request of a
    // frame wins). A scene that cannot be made is logged and the active one stays.
    void LoadScene(const QString& name);
    // Replaces the active scene at once; for start-up and tests, never from within a view of
    // the scene being replaced. Returns whether the new scene was made.
    bool LoadSceneNow(const QString& name);

    Scene* ActiveScene() const { return active; }
    QString ActiveSceneName() const;
    // Moves `item` out of the active scene so that it survives scene changes.
    void KeepAcrossScenes(QQuickItem* item);
    QQuickItem* PersistentRoot() const { return persistentRoot; }
    // A view of the kind `key` under `parent`, lent to the active scene: one kept from a scene
    // that went when there is one, else made from `viewTemplate`. When the scene goes its lent
    // views come back hidden, still in the window with what they drew, for the next scene that
    // asks; so a screen opened again and again makes its many views once. The screen sets every
    // property it shows again. A lent view is made in the engine's root context, as it outlives
    // the file that declares its template: the template binds to nothing of that file. Without
    // `key` the view is only made.
    QQuickItem* Lend(const QString& key, QQmlComponent* viewTemplate, QQuickItem* parent);
    // Takes a lent view back at once (a screen that changes its layout); any other is destroyed.
    void TakeBack(QQuickItem* item);
    // Asks for views of the kind `key` to be made ahead from `viewTemplate`, a few at a time
    // while the window idles, and shelved as views back from a scene are: the first scene to
    // borrow them then finds them made. Up to `count` of the kind, lent or shelved, are made.
    // Nothing is made before StartPreparing.
    void PrepareAhead(const QString& key, QQmlComponent* viewTemplate, int count);
    // From now on the views asked for ahead are made, `perTurn` of them a turn of the event loop.
    void StartPreparing(int perTurn);
    // Makes up to `pieces` views asked for ahead; false when none is left to make.
    bool PrepareNext(int pieces);
    // How many views of the kind `key` wait on the shelf.
    int ShelvedCount(const QString& key) const { return static_cast<int>(shelf.count(key)); }
    // Where scene files are looked up (tests use their own).
    void SetSceneFolder(const QUrl& folder) { sceneFolder = folder; }

signals:
    void sceneLoaded(const QString& name);

private:
    void UnloadActive();
    // Lent views that lie in `scene` come back.
    void TakeBackFrom(Scene* scene);
    void Keep(const QString& key, QQuickItem* item);
    QQuickItem* Shelf();
    int CountOf(const QString& key) const;
    void SchedulePreparing();

    QQmlEngine* engine;
    QPointer<QQuickItem> sceneHost;
    QPointer<QQuickItem> persistentRoot;
    QUrl sceneFolder;
    FrameLoop* loop;
    QPointer<Scene> active;
    QString pending;
    // Emptied scenes kept for the context of items they gave up.
    std::vector<std::unique_ptr<Scene>> retained;

    struct Loan {
        QString key;
        QPointer<QQuickItem> item;
    };
    std::vector<Loan> loans;
    // Views back from their scenes, by kind, under a hidden item beside the kept items. There a
    // view keeps its size (rectDriven off): back in a scene like the last it changes nothing.
    struct Kept {
        QPointer<QQuickItem> item;
        bool rectDriven;
    };
    std::multimap<QString, Kept> shelf;
    QPointer<QQuickItem> shelfItem;

    struct Ahead {
        QString key;
        QPointer<QQmlComponent> viewTemplate;
        int count;
    };
    std::vector<Ahead> ahead;
    int preparedPerTurn = 0;
    bool preparingScheduled = false;
};
