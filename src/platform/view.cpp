/*
 * Places a Qt Quick item by its rect transform and runs its life from creation to deferred
 * deletion. A change of the rect or of the parent's size goes through ApplyRect, which sets the
 * geometry, then the pivot transform, then signals. Awake comes when QML has completed the item,
 * or at the latest just before Start; updates follow only after Start. Destroy silences a whole
 * subtree at once and leaves the deletion to the event loop.
 */
#include "view.h"

#include "platform/deferred_template.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/pivot_transform.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <functional>

namespace {
// Views are made and deleted on the main thread only.
int liveViews = 0;

// Every view in the subtree of `item`, the item itself first.
void ForEachView(QQuickItem* item, const std::function<void(View*)>& visit) {
    if (auto* view = qobject_cast<View*>(item)) visit(view);
    // Plain items are walked through as well, so a view nested below a non-view is still found.
    for (QQuickItem* child : item->childItems()) ForEachView(child, visit);
}
}  // namespace

View::View(QQuickItem* parent) : QQuickItem(parent) {
    ++liveViews;
    if (FrameLoop* loop = FrameLoop::Instance()) loop->AddView(this);
    // The base constructor sets the parent before this class's itemChange can be reached, so the
    // parent has to be followed explicitly here.
    FollowParent(parent);
}

View::~View() {
    --liveViews;
    if (FrameLoop* loop = FrameLoop::Instance()) {
        loop->Routines().StopAll(this);
        loop->RemoveView(this);
    }
}

int View::LiveCount() { return liveViews; }

void View::SetAnchorMin(QPointF value) {
    if (rect.anchorMin == value) return;
    rect.anchorMin = value;
    ApplyRect();
}

void View::SetAnchorMax(QPointF value) {
    if (rect.anchorMax == value) return;
    rect.anchorMax = value;
    ApplyRect();
}

void View::SetAnchors(QPointF min, QPointF max) {
    // Both anchors change in one step, giving one placement and one signal instead of two.
    RectTransform r = rect;
    r.anchorMin = min;
    r.anchorMax = max;
    SetRect(r);
}

void View::SetAnchoredPosition(QPointF value) {
    if (rect.anchoredPosition == value) return;
    rect.anchoredPosition = value;
    ApplyRect();
}

void View::SetSizeDelta(QPointF value) {
    if (rect.sizeDelta == value) return;
    rect.sizeDelta = value;
    ApplyRect();
}

void View::SetPivot(QPointF value) {
    if (rect.pivot == value) return;
    rect.pivot = value;
    ApplyRect();
}

void View::SetRect(const RectTransform& value) {
    if (rect == value) return;
    rect = value;
    ApplyRect();
}

void View::SetLocalScale(QPointF value) {
    if (localScale == value) return;
    localScale = value;
    ApplyTransform();
    emit rectTransformChanged();
}

void View::SetLocalRotation(double degrees) {
    if (localRotation == degrees) return;
    localRotation = degrees;
    ApplyTransform();
    emit rectTransformChanged();
}

void View::SetRectDriven(bool value) {
    if (rectDriven == value) return;
    rectDriven = value;
    ApplyRect();
}

void View::ApplyRect() {
    // Without a parent there is no size to place against, so the last geometry stays.
    if (parentItem()) PlaceInParent(parentItem()->size());
    ApplyTransform();
    emit rectTransformChanged();
}

void View::PlaceInParent(QSizeF parentSize) {
    if (!rectDriven) return;
    const QRectF r = rect.Place(parentSize);
    setPosition(r.topLeft());
    // A rect can come out inverted when its parent is too small; a width of -50 becomes 0.
    setSize(QSizeF(std::max(0.0, r.width()), std::max(0.0, r.height())));
}

void View::ApplyTransform() {
    const bool identity = localScale == QPointF(1.0, 1.0) && localRotation == 0.0;
    // Most views are never scaled or turned, so the transform is made on first need. Once made it
    // stays, and is set back to identity rather than removed.
    if (!transform) {
        if (identity) return;
        transform = new PivotTransform(this);
        transform->appendToItem(this);
    }
    // The pivot point depends on the current size, so this has to run after the view has been
    // placed.
    transform->Set(rect.PivotPoint(size()), localScale, localRotation);
}

void View::FollowParent(QQuickItem* parent) {
    if (parent == followedParent) return;
    // The old parent's connections go first; otherwise its resizes would keep placing this view.
    disconnect(parentWidthConnection);
    disconnect(parentHeightConnection);
    followedParent = parent;
    if (parent) {
        parentWidthConnection = connect(parent, &QQuickItem::widthChanged, this, &View::ApplyRect);
        parentHeightConnection = connect(parent, &QQuickItem::heightChanged, this, &View::ApplyRect);
    }
    ApplyRect();
}

void View::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // On removal from a parent the item is null, which only disconnects and leaves the geometry as
    // it was.
    if (change == ItemParentHasChanged) FollowParent(value.item);
}

void View::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    // The size can also change from QML without ApplyRect, and the pivot point must move with it.
    if (transform) ApplyTransform();
    // Sizes set while the item is still being built are not reported, so a controller never gets
    // this call before its Awake.
    if (awoken && !destroyed) OnRectSizeChanged();
}

void View::componentComplete() {
    QQuickItem::componentComplete();
    RunAwake();
}

void View::RunAwake() {
    if (awoken) return;
    // Set before the call, so that Awake cannot run a second time if it leads back here.
    awoken = true;
    Awake();
}

void View::RunStart() {
    if (started || destroyed) return;
    // A view created directly in C++ gets no componentComplete, so its Awake is caught up here.
    RunAwake();
    started = true;
    Start();
}

void View::RunUpdate() {
    if (started && IsActive()) Update();
}

bool View::IsActive() const { return !destroyed && isVisible(); }

void View::MarkDestroyed() {
    // Set before the routines are stopped, so StartRoutine already refuses new ones.
    destroyed = true;
    StopAllRoutines();
}

RoutineScheduler::Id View::StartRoutine(std::string_view name, Routine routine) {
    FrameLoop* loop = FrameLoop::Instance();
    if (!loop || destroyed) {
        // Only a missing frame loop is worth a warning; a destroyed view drops the routine
        // silently.
        if (!loop) Log::Warning("Routine " + std::string(name) + " dropped: no frame loop");
        return 0;
    }
    const RoutineScheduler::Id id =
        loop->Routines().Start(this, std::string(name), std::move(routine), loop->Time(), loop->FrameCount());
    loop->Schedule();
    return id;
}

int View::StopRoutine(std::string_view name) {
    FrameLoop* loop = FrameLoop::Instance();
    return loop ? loop->Routines().Stop(this, name) : 0;
}

void View::StopRoutine(RoutineScheduler::Id id) {
    if (FrameLoop* loop = FrameLoop::Instance()) loop->Routines().Stop(id);
}

void View::StopAllRoutines() {
    if (FrameLoop* loop = FrameLoop::Instance()) loop->Routines().StopAll(this);
}

bool View::IsRoutineRunning(std::string_view name) const {
    FrameLoop* loop = FrameLoop::Instance();
    return loop && loop->Routines().IsRunning(this, name);
}

int View::SendUp(const char* operation, const QVariant& arg) {
    return Notifications::SendUp(this, operation, arg);
}

QQuickItem* View::Instantiate(QQmlComponent* viewTemplate, QQuickItem* parent, QQmlContext* context) {
    if (!viewTemplate) {
        Log::Warning("Instantiate: no template");
        return nullptr;
    }
    // A template named for later is compiled the first time it is used.
    if (auto* deferred = qobject_cast<DeferredTemplate*>(viewTemplate)) deferred->Load();
    QQmlEngine* engine = viewTemplate->engine();
    // The context is the caller's, else the one the template was created in, else the engine's
    // root context.
    if (!context) context = viewTemplate->creationContext();
    if (!context && engine) context = engine->rootContext();
    if (!context || viewTemplate->isError()) {
        Log::Warning("Instantiate: template not usable: " + viewTemplate->errorString().trimmed().toStdString());
        return nullptr;
    }
    if (!parent) {
        SceneManager* scenes = SceneManager::Instance();
        parent = scenes ? scenes->ActiveScene() : nullptr;
    }
    // Creation is split in two so that the parent can be set between building the object and
    // finishing its bindings.
    QObject* object = viewTemplate->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        Log::Warning("Instantiate: template root is not a view: " +
                     viewTemplate->errorString().trimmed().toStdString());
        if (object) {
            // A creation that was begun has to be completed before the object may be deleted.
            viewTemplate->completeCreate();
            delete object;
        }
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting an item that C++ code still holds.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // Parented before its bindings finish, so that they see the parent's size.
    item->setParent(parent);
    // The QObject parent set above governs deletion, this one placement and drawing. Setting it
    // reaches itemChange, so a view already has its rectangle when completeCreate runs its Awake.
    item->setParentItem(parent);
    viewTemplate->completeCreate();
    return item;
}

void View::Destroy(QQuickItem* item) {
    if (!item) return;
    // Marks the subtree while it is still intact and before anything is hidden, so the size and
    // visibility changes below cause no more calls into controllers.
    ForEachView(item, [](View* view) { view->MarkDestroyed(); });
    item->setVisible(false);
    item->setEnabled(false);
    item->setParentItem(nullptr);
    // Deferred because the caller may be a method or signal handler of this very item, which must
    // be able to return first.
    item->deleteLater();
}
