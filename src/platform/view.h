#pragma once

#include "platform/rect_transform.h"
#include "platform/routine.h"
#include "platform/routine_scheduler.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <string_view>

class PivotTransform;
class QQmlComponent;
class QQmlContext;

// The base of every view and controller: a Qt Quick item placed by a rect transform (see
// RectTransform for the convention), called by the engine when it is created (Awake), before its
// first frame (Start), once a frame while visible (Update) and when its rectangle changes size
// (OnRectSizeChanged), and owner of timed routines, which end with it.
//
// The rect transform is recomputed whenever the parent item resizes. A view with rectDriven set
// to false leaves its geometry to QML (anchors, positioners, layouts). localScale and
// localRotation act about the pivot.
//
// A controller derives from View, is registered with QML_ELEMENT and is the root item of its
// QML template; templates it makes views from are QQmlComponent* properties named …Template:
//     class HelpController : public View {
//         Q_OBJECT
//         QML_ELEMENT
//         Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate NOTIFY templatesChanged)
//         ...
//     };
// Its library's types join the game's QML module through numerella_register_qml_types() in
// src/app/CMakeLists.txt.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY rectTransformChanged)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY rectTransformChanged)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY
                   rectTransformChanged)
    Q_PROPERTY(QPointF sizeDelta READ SizeDelta WRITE SetSizeDelta NOTIFY rectTransformChanged)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot NOTIFY rectTransformChanged)
    Q_PROPERTY(QPointF localScale READ LocalScale WRITE SetLocalScale NOTIFY rectTransformChanged)
    Q_PROPERTY(double localRotation READ LocalRotation WRITE SetLocalRotation NOTIFY
                   rectTransformChanged)
    Q_PROPERTY(bool rectDriven READ IsRectDriven WRITE SetRectDriven NOTIFY rectTransformChanged)

public:
    explicit View(QQuickItem* parent = nullptr);
    ~View() override;

    QPointF AnchorMin() const { return rect.anchorMin; }
    QPointF AnchorMax() const { return rect.anchorMax; }
    QPointF AnchoredPosition() const { return rect.anchoredPosition; }
    QPointF SizeDelta() const { return rect.sizeDelta; }
    QPointF Pivot() const { return rect.pivot; }
    QPointF LocalScale() const { return localScale; }
    double LocalRotation() const { return localRotation; }
    bool IsRectDriven() const { return rectDriven; }
    const RectTransform& Rect() const { return rect; }

    void SetAnchorMin(QPointF value);
    void SetAnchorMax(QPointF value);
    void SetAnchors(QPointF min, QPointF max);
    void SetAnchoredPosition(QPointF value);
    void SetSizeDelta(QPointF value);
    void SetPivot(QPointF value);
    void SetLocalScale(QPointF value);
    void SetLocalScale(double uniform) { SetLocalScale(QPointF(uniform, uniform)); }
    void SetLocalRotation(double degrees);
    void SetRectDriven(bool value);
    void SetRect(const RectTransform& value);

    // How many views exist now, destroyed or not yet deleted included (leak checks).
    static int LiveCount();

    // Shown and not destroyed: takes part in frames.
    bool IsActive() const;
    bool IsStarted() const { return started; }
    // Destroy() was called on it or an ancestor: it gets no more calls and runs no routines.
    bool IsDestroyed() const { return destroyed; }

    // Starts a timed routine owned by this view; it runs at once up to its first wait. Returns
    // its id, 0 when it ended at once or when there is no frame loop (then it is dropped).
    RoutineScheduler::Id StartRoutine(std::string_view name, Routine routine);
    // Stops every routine of this view started under `name`; returns how many were stopped.
    int StopRoutine(std::string_view name);
    void StopRoutine(RoutineScheduler::Id id);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Sends a notification up from this view (see Notifications::SendUp).
    int SendUp(const char* operation, const QVariant& arg = {});

    // Creates a view from a template under `parent` (none: a root view of the active scene), in
    // `context` (none: the template's own). Returns the template's root item, or nullptr
    // (logged) when it could not be created.
    static QQuickItem* Instantiate(QQmlComponent* viewTemplate, QQuickItem* parent, QQmlContext* context = nullptr);
    template <class T>
    static T* InstantiateAs(QQmlComponent* viewTemplate, QQuickItem* parent) {
        QQuickItem* item = Instantiate(viewTemplate, parent);
        T* typed = qobject_cast<T*>(item);
        if (item && !typed) Destroy(item);
        return typed;
    }
    // Ends a view and everything under it: at once no more frames, routines or taps for any view
    // in it; the items themselves are deleted when control returns to the event loop.
    static void Destroy(QQuickItem* item);

signals:
    void rectTransformChanged();

protected:
    // The engine's calls, for controllers to override.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnRectSizeChanged() {}
    // Sets the geometry for a parent of `parentSize`; by default from the rect transform.
    virtual void PlaceInParent(QSizeF parentSize);

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    friend class FrameLoop;

    // Called by the frame loop.
    void RunStart();
    void RunUpdate();
    void MarkDestroyed();
    void RunAwake();

    void ApplyRect();
    void ApplyTransform();
    void FollowParent(QQuickItem* parent);

    RectTransform rect;
    QPointF localScale{1.0, 1.0};
    double localRotation = 0.0;
    bool rectDriven = true;
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
    PivotTransform* transform = nullptr;
    QPointer<QQuickItem> followedParent;
    QMetaObject::Connection parentWidthConnection;
    QMetaObject::Connection parentHeightConnection;
};
