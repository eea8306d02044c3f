#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "services/privacy_region.h"

#include <QPointer>
#include <QQmlComponent>
#include <QString>

class MessageBoxController;

// Decides whether the player is treated under European data-protection rules, from the device's
// region, and shows the privacy policy in a message box whose text opens the full policy on the
// web. The one instance is made from the game manager's privacy template when first needed.
class PrivacyController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* msgBoxTemplate MEMBER msgBoxTemplate NOTIFY templatesChanged)

public:
    static constexpr const auto& eeaCountries = PrivacyRegion::eeaCountries;
    // The full policy on the web (a build setting).
    static const QString policyWebLink;
    // The policy in the game's text markup: six sections, each a bold heading and its body.
    static const QString policyMsg;

    // The privacy controller of the current scene; none until first needed, and again once its
    // scene is gone.
    static inline QPointer<PrivacyController> inst;

    QQmlComponent* msgBoxTemplate = nullptr;

    explicit PrivacyController(QQuickItem* parent = nullptr);

    // The device's region, exactly as the platform reports it, is one of eeaCountries.
    static bool TreatAsEU();
    // Makes the instance from the game manager's privacy template when there is none.
    static void CheckInit();
    // Opens the policy in a new message box.
    static void ShowPolicy();

    // Shows the policy in a new message box under the top-most canvas, closed by "OK"; pressing
    // its text opens the web policy and leaves the box open. Returns the box, or none when it
    // could not be made.
    MessageBoxController* ShowPolicyDetail();
    // Opens the web policy in the system's browser.
    Q_INVOKABLE void ShowWebPolicy();

signals:
    void templatesChanged();
};
