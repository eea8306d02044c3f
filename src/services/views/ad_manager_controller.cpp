/*
 * Connects the static AdManager, which makes the advert decisions, to the running program: it
 * supplies time, screen size, timed routines, the loading icon and the failure message. Awake()
 * claims the single live place and installs callbacks in the network and the safe-area fitters,
 * Start() then begins the loops, and the destructor takes the callbacks out again. Network events
 * travel from WakeForEvents() through DeliverNetworkEvents() on a timer, and a change of what is
 * on screen refreshes the advert views below this item. An instance that did not win the live
 * place leaves all of this alone.
 */
#include "ad_manager_controller.h"

#include "platform/app.h"
#include "platform/engine_clock.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "services/ads_consent.h"
#include "services/views/ad_view_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/safe_area_checker.h"
#include "dialogs/ui_utils.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The QPointer clears itself when the instance is deleted, so Live() then gives nullptr and a
// later instance can take the place.
QPointer<AdManagerController>& LiveInstance() {
    static QPointer<AdManagerController> live;
    return live;
}

// The banner's share that the safe-area fitters read before this instance came.
SafeAreaChecker::BannerFraction& PreviousBannerSource() {
    static SafeAreaChecker::BannerFraction previous;
    return previous;
}

// A view (or any object) that asked for a rewarded advert.
class ViewTarget : public AdManager::RewardTarget {
public:
    explicit ViewTarget(QObject* target) : object(target) {}
    // A deleted object has already emptied the QPointer. A View can also be marked destroyed while
    // its object still exists, and it counts as gone from that moment. Other objects exist until
    // they are deleted.
    bool Exists() const override {
        const auto* view = qobject_cast<const View*>(object.data());
        return object && !(view && view->IsDestroyed());
    }
    void RewardAdResult(AdManager::Result result) override {
        Notifications::SendTo(object, AdManager::RESULT_NOTIFICATION, QVariant(static_cast<int>(result)));
    }

private:
    QPointer<QObject> object;
};

// Visits the item itself and then its whole subtree, depth first, so advert views may be nested at
// any level.
void ForEachAdView(QQuickItem* item, const std::function<void(AdViewController*)>& visit) {
    if (auto* view = qobject_cast<AdViewController*>(item)) visit(view);
    for (QQuickItem* child : item->childItems()) ForEachAdView(child, visit);
}

}  // namespace

AdManagerController::AdManagerController(QQuickItem* parent) : View(parent) {}

AdManagerController::~AdManagerController() {
    // A duplicate that Awake() turned away never registered anything, and cleaning up here would
    // cut off the real instance.
    if (!live) return;
    AdManager::Stop(this);
    RemoveLoadIcon();
    // The callbacks set in Awake() capture `this`, so they must be replaced with empty ones before
    // the object goes.
    AdNetwork::Instance().SetWakeUp({});
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) network->SetOnScreenChanged({});
    // Gives the fitters back the source that Awake() saved.
    SafeAreaChecker::SetBannerFraction(std::move(PreviousBannerSource()));
}

AdManagerController* AdManagerController::Live() { return LiveInstance(); }

AdManagerController* AdManagerController::Create(App& app) {
    QQmlEngine& engine = app.Engine();
    QQuickItem* parent = app.Scenes().PersistentRoot();
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(TEMPLATE_URL)), QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        Log::Warning("AdManager: " + component.errorString().trimmed().toStdString());
        return nullptr;
    }
    QObject* object = component.beginCreate(engine.rootContext());
    auto* manager = qobject_cast<AdManagerController*>(object);
    if (!manager) {
        Log::Warning("AdManager: the root of the template is not an AdManagerController");
        // A creation that was begun has to be completed even when its result is thrown away.
        // `object` may be null here, which delete accepts.
        component.completeCreate();
        delete object;
        return nullptr;
    }
    // Without this the QML engine could take ownership and collect the view; its parent, the
    // persistent root, is to decide its lifetime instead.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    manager->setParent(parent);
    // The parents are set between beginCreate() and completeCreate(), so the item is already in
    // its place when its bindings are evaluated and its completion handlers run.
    manager->setParentItem(parent);
    component.completeCreate();
    return manager;
}

void AdManagerController::Configure(const HouseAdNetwork::Settings& settings) {
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) network->SetSettings(settings);
    if (!settings.consent) return;
    // The simulated consent component answers later, by name, as the Android side does.
    const QString state = QString::fromStdString(*settings.consent);
    // The lambda outlives this call, so it holds a copy of the state and looks up the live
    // instance when it is called. The queued call returns to the asker first and delivers the
    // answer from the event loop; with no live instance the answer is dropped.
    AdsConsent::SetStaticCall([state](std::string_view, std::string_view) {
        if (AdManagerController* manager = Live()) {
            QMetaObject::invokeMethod(manager, "SetConsentPending", Qt::QueuedConnection, Q_ARG(QString, state));
        }
        return AndroidBridge::Result<bool>::Success(true);
    });
}

void AdManagerController::ShowRewardAd(QObject* notifyObj) {
    AdManager::ShowRewardAd(std::make_shared<ViewTarget>(notifyObj));
}

void AdManagerController::Awake() {
    // The first instance keeps the place. A second one asks for its own destruction and leaves
    // `live` false, which makes Start(), Update() and the destructor do nothing for it.
    if (LiveInstance() && LiveInstance() != this) {
        View::Destroy(this);
        return;
    }
    LiveInstance() = this;
    live = true;
    AdNetwork::Instance().SetWakeUp([this] { WakeForEvents(); });
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) {
        network->SetClock([] { return EngineClock::Now(); });
        network->SetOnScreenChanged([this] { RefreshAdViews(); });
    }
    PreviousBannerSource() = SafeAreaChecker::SetBannerFraction([] { return AdManager::BannerAdvertFraction(); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, &AdManagerController::OnApplicationState);
    }
}

void AdManagerController::Start() {
    if (!live) return;
    // The network gets its scale before AdManager starts, so that the first adverts are sized for
    // this window.
    FollowDisplayScale();
    AdManager::Start(this);
    StartRoutine("BannerLoadLoop", BannerLoadLoop());
    StartRoutine("CheckIntersReady", CheckIntersReady());
}

void AdManagerController::Update() {
    if (!live) return;
    // Repeated on every update because the ratio changes when the window moves to a display with
    // another scale.
    FollowDisplayScale();
    AdManager::CheckOrientation();
}

void AdManagerController::FollowDisplayScale() {
    if (HouseAdNetwork* network = HouseAdNetwork::Current(); network && window()) {
        network->SetDisplayScale(window()->devicePixelRatio());
    }
}

void AdManagerController::OnApplicationState(Qt::ApplicationState state) {
    // Coming back from Inactive, as after a mere loss of focus, is no resume. `lastState` begins
    // as Active, so the first activation of a run is none either.
    const bool fromBackground = lastState == Qt::ApplicationSuspended || lastState == Qt::ApplicationHidden;
    lastState = state;
    if (state == Qt::ApplicationActive && fromBackground) AdManager::OnResume();
}

// ---- the loops ----

Routine AdManagerController::BannerLoadLoop() {
    for (;;) {
        // The wait comes first, so the first turn is one full interval after Start().
        co_await WaitSeconds(AdManager::BANNER_LOOP_SECONDS);
        AdManager::BannerLoopTurn();
    }
}

Routine AdManagerController::CheckIntersReady() {
    // The two waits add up: the first turn comes after FirstLoadDelay plus INTERS_LOOP_SECONDS.
    co_await WaitSeconds(AdManager::FirstLoadDelay);
    for (;;) {
        co_await WaitSeconds(AdManager::INTERS_LOOP_SECONDS);
        AdManager::IntersLoopTurn();
    }
}

// The first turn runs without a wait, and the routine ends as soon as RewardLoadTurn() returns
// false.
Routine AdManagerController::LoadRewardAd() {
    AdManager::BeginRewardLoad();
    while (AdManager::RewardLoadTurn()) co_await WaitSeconds(AdManager::REWARD_LOOP_SECONDS);
}

Routine AdManagerController::DeliverNetworkEvents() {
    // The next time is read afresh after each delivery, since delivering may add or remove events.
    // The routine ends when none is pending, and WakeForEvents() starts a new one.
    for (auto next = AdNetwork::Instance().NextEventTime(); next; next = AdNetwork::Instance().NextEventTime()) {
        // An event due at 12.5 when it is 10.0 waits 2.5 seconds; one already overdue gives a
        // negative difference, which is raised to 0.
        co_await WaitSeconds(std::max(0.0, *next - EngineClock::Now()));
        AdNetwork::Instance().DeliverEvents();
    }
}

void AdManagerController::WakeForEvents() {
    // The running routine may be asleep until a later event, so it is replaced by one that
    // computes its wait anew.
    StopRoutine("AdNetworkEvents");
    StartRoutine("AdNetworkEvents", DeliverNetworkEvents());
}

void AdManagerController::RefreshAdViews() {
    // The search starts at this item, so an advert view placed outside its subtree is not
    // refreshed from here.
    ForEachAdView(this, [](AdViewController* view) { view->Refresh(); });
}

// ---- AdManager::Instance ----

double AdManagerController::Now() const { return EngineClock::Now(); }

AdManager::ScreenSize AdManagerController::Screen() const {
    // The leading :: is needed because this method's name hides the platform class Screen.
    return {static_cast<double>(::Screen::Width()), static_cast<double>(::Screen::Height())};
}

void AdManagerController::RestartRewardLoad() {
    // Stopping first keeps two loaders from running side by side under the same name.
    StopRoutine("LoadRewardAd");
    StartRoutine("LoadRewardAd", LoadRewardAd());
}

void AdManagerController::StopRewardLoad() { StopRoutine("LoadRewardAd"); }

void AdManagerController::ShowLoadIcon() {
    // Removing the old icon first keeps at most one on screen, whatever the order of calls.
    RemoveLoadIcon();
    if (loadIconTemplate) loadIcon = View::InstantiateAs<View>(loadIconTemplate, UIUtils::FindCanvas());
}

void AdManagerController::TurnLoadIcon(double degrees) {
    // Views turn counter-clockwise for positive angles.
    if (loadIcon) loadIcon->SetLocalRotation(-degrees);
}

void AdManagerController::RemoveLoadIcon() {
    if (loadIcon) View::Destroy(loadIcon);
    // Cleared at once, so that TurnLoadIcon() no longer turns an icon that has been given up.
    loadIcon = nullptr;
}

void AdManagerController::ReportFailed() {
    MessageBoxController* box = GameManagerController::ShowMessage(QCoreApplication::translate("AdManager", AdManager::NO_ADVERT_MSG));
    // Without a screen to tell it on, the asker hears at once.
    if (!box) {
        AdManager::NotifyFailed();
        return;
    }
    box->SetMsgObj(this);
    // The box gets its answer method as text, so this string must match the invokable
    // NotifyFailed() exactly. Through it the asker hears once the message is answered.
    box->SetClose(QCoreApplication::translate("AdManager", AdManager::NO_ADVERT_CLOSE), QStringLiteral("NotifyFailed"));
}

void AdManagerController::NotifyFailed() { AdManager::NotifyFailed(); }

void AdManagerController::SetConsentPending(const QString& state) { AdManager::SetConsentPending(state.toStdString()); }
