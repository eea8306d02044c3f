/*
 * Builds the text of the privacy policy once and shows it in a message box on request. ShowPolicy
 * is the way in: CheckInit makes the scene's controller if there is none, and ShowPolicyDetail
 * then creates and fills a box. Pressing the box's text leads back to ShowWebPolicy, which opens
 * the full policy in the browser.
 */
#include "privacy_controller.h"

#include "platform/log.h"
#include "platform/system.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/ui_utils.h"

#include <QCoreApplication>

#include <algorithm>

#ifndef NUMERELLA_POLICY_LINK
#error "NUMERELLA_POLICY_LINK (the web address of the privacy policy) is set by the build"
#endif

namespace {

// One section of the policy: its heading in bold, a blank line, its body.
QString Section(const char* heading, const QString& body) {
    // Giving both values to one arg call fills the placeholders in a single pass, so a percent
    // sign with a number in the heading could not be mistaken for the place of the body.
    return QStringLiteral("<b>%1</b>\n\n%2").arg(QCoreApplication::translate("PrivacyController", heading), body);
}

QString BuildPolicy(const QString& webLink) {
    const QStringList sections = {
        Section(QT_TRANSLATE_NOOP("PrivacyController", "Privacy Policy"),
                QCoreApplication::translate("PrivacyController", "This game uses third-party software that may collect and use the "
                               "personal data described below.")),
        Section(QT_TRANSLATE_NOOP("PrivacyController", "Personalized Adverts"),
                QCoreApplication::translate("PrivacyController", "For personalized adverts, mobile identifiers along with previously collected or "
                               "historical data are used to determine or influence the advert selection.")),
        Section(QT_TRANSLATE_NOOP("PrivacyController", "Game Analytics"),
                QCoreApplication::translate("PrivacyController", "Game Analytics collects gameplay and device data to improve the game by providing "
                               "analytics, diagnostic, and usage information to developers.")),
        Section(QT_TRANSLATE_NOOP("PrivacyController", "Game Services"),
                QCoreApplication::translate("PrivacyController", "If game services are enabled, then the win information will be recorded against "
                               "the user to show the win in the leaderboards.")),
        Section(QT_TRANSLATE_NOOP("PrivacyController", "Third-Party Services Used"),
                QString::fromUtf8("\u2022 Google AdMob\n\u2022 GameAnalytics\n\u2022 Google Play Games Services")),
        Section(QT_TRANSLATE_NOOP("PrivacyController", "Further Information:"), QStringLiteral("<color=#6699FF>%1</color>").arg(webLink)),
    };
    return sections.join(QStringLiteral("\n\n"));
}

}  // namespace

const QString PrivacyController::policyWebLink = QStringLiteral(NUMERELLA_POLICY_LINK);
// Must stay below policyWebLink: statics in one source file are initialised in the order of their
// definitions, and BuildPolicy reads the link.
const QString PrivacyController::policyMsg = BuildPolicy(PrivacyController::policyWebLink);

PrivacyController::PrivacyController(QQuickItem* parent) : View(parent) {}

bool PrivacyController::TreatAsEU() {
    return PrivacyRegion::TreatAsEU(System::RegionCode().toStdString());
}

void PrivacyController::CheckInit() {
    // The weak pointer turns null when the scene deletes the controller, so the next call makes
    // one for the new scene.
    if (inst) return;
    GameManagerController* live = GameManagerController::Live();
    if (!live || !live->privacyTemplate) {
        Log::Warning("PrivacyController: no privacy template");
        return;
    }
    // A root view of the current scene, so that it lives as long as the scene.
    inst = View::InstantiateAs<PrivacyController>(live->privacyTemplate, nullptr);
}

void PrivacyController::ShowPolicy() {
    CheckInit();
    // Still null when there was no template or the view could not be made; then no box opens.
    if (inst) inst->ShowPolicyDetail();
}

MessageBoxController* PrivacyController::ShowPolicyDetail() {
    if (!msgBoxTemplate) {
        Log::Warning("PrivacyController: no message box template");
        return nullptr;
    }
    auto* box = View::InstantiateAs<MessageBoxController>(msgBoxTemplate, UIUtils::FindCanvas());
    if (!box) return nullptr;
    box->setVisible(true);
    box->SetMessage(policyMsg);
    box->SetMsgObj(this);
    box->SetClose(QStringLiteral("OK"), QString());
    // The box gets this object and the method's name as text, so renaming ShowWebPolicy means
    // changing the string too; the compiler won't notice a mismatch.
    box->SetTextClick(QStringLiteral("ShowWebPolicy"));
    return box;
}

void PrivacyController::ShowWebPolicy() { System::OpenUrl(policyWebLink); }
