#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "services/ad_manager.h"
#include "services/house_ad_network.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QString>

class App;

// The advert manager's live instance: the one view, beside the scenes and kept for the whole
// run, that runs the banner loop, the interstitial loop and the rewarded-advert loader as timed
// routines, hands the network's events to the main thread, draws the loading icon and the
// "no advert" message, and holds the house network's advert views.
class AdManagerController : public View, public AdManager::Instance {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* loadIconTemplate MEMBER loadIconTemplate NOTIFY templatesChanged)

public:
    // The template file of the live instance in the game's QML module.
    static constexpr const char* TEMPLATE_URL = "qrc:/qt/qml/Numerella/AdManager.qml";

    QQmlComponent* loadIconTemplate = nullptr;
    // The spinning icon while a rewarded advert loads, or none.
    static inline QPointer<View> loadIcon;

    explicit AdManagerController(QQuickItem* parent = nullptr);
    ~AdManagerController() override;

    // Makes the live instance of `app` from its template, beside the scenes; nullptr, logged,
    // when it cannot be made.
    static AdManagerController* Create(App& app);
    // The live instance, or nullptr.
    static AdManagerController* Live();
    // How the house network behaves for this run, and the answer of a simulated consent
    // component when the settings give one.
    static void Configure(const HouseAdNetwork::Settings& settings);

    // Shows a rewarded advert for `notifyObj`, which later receives "RewardAdResult" with an
    // AdManager::Result (as an int).
    static void ShowRewardAd(QObject* notifyObj);

    // Called by name by the operating system's consent component.
    Q_INVOKABLE void SetConsentPending(const QString& state);
    // The answer of the "no advert" message.
    Q_INVOKABLE void NotifyFailed();

    // AdManager::Instance
    double Now() const override;
    AdManager::ScreenSize Screen() const override;
    void RestartRewardLoad() override;
    void StopRewardLoad() override;
    void ShowLoadIcon() override;
    void TurnLoadIcon(double degrees) override;
    void RemoveLoadIcon() override;
    void ReportFailed() override;

signals:
    void templatesChanged();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine BannerLoadLoop();
    Routine CheckIntersReady();
    Routine LoadRewardAd();
    Routine DeliverNetworkEvents();
    // (Re)starts the delivery of the network's events for the earliest one pending.
    void WakeForEvents();
    void RefreshAdViews();
    // The house network's device scale is the window's pixels per unit.
    void FollowDisplayScale();
    void OnApplicationState(Qt::ApplicationState state);

    bool live = false;
    Qt::ApplicationState lastState = Qt::ApplicationActive;
};
