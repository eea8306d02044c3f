/*
 * Runs the leaderboard panel, whose buttons sign in, sign out and open boards through SocialAPI.
 * The introduction follows the sign-in state: Start shows it to a signed-out player on Google, a
 * successful GoogleSignin hides it and GoogleSignout brings it back.
 */
#include "leader_panel_controller.h"

#include "platform/input.h"
#include "progress/statistics.h"
#include "services/local_game_services.h"
#include "services/social_api.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/ui_utils.h"

#include <QPointer>

LeaderPanelController::LeaderPanelController(QQuickItem* parent) : WindowPanel(parent) {}

QStringList LeaderPanelController::BoardNames() const {
    QStringList names;
    for (const char* name : BOARD_NAMES) names << tr(name);
    return names;
}

bool LeaderPanelController::OnGoogle() const { return SocialAPI::CheckPlatform() == SocialAPI::Platform::Google; }

void LeaderPanelController::Start() {
    UIUtils::AdjustThreshold();
    if (OnGoogle() && !SocialAPI::IsLoggedIn()) SetIntroShown(true);
}

void LeaderPanelController::Update() {
    // While a screen of the game services is up, the back key is that screen's.
    if (Input::GetKeyDown(Input::KeyCode::Escape) && !LocalGameServices::Instance().IsShowingScreen()) ExitLeaderboards();
}

void LeaderPanelController::SetIntroShown(bool shown) {
    // The item is assigned from QML and may be unset.
    if (intro) intro->setVisible(shown);
}

void LeaderPanelController::GoogleSignin() {
    // The answer may come after the panel was closed.
    const QPointer<LeaderPanelController> self(this);
    // Only the introduction needs the panel, so only that step tests self. The failure message and
    // the statistics update use static calls and run even after the panel has closed.
    SocialAPI::Login([self](bool succeeded) {
        if (!succeeded) {
            GameManagerController::ShowMessage(tr(SIGN_IN_FAILED_MSG));
            return;
        }
        if (self) self->SetIntroShown(false);
        Statistics::FullCloudUpdate();
    });
}

void LeaderPanelController::GoogleSignout() {
    SocialAPI::Logout();
    SetIntroShown(true);
}

void LeaderPanelController::ShowLeaderboard(int num) { SocialAPI::ShowLeaderboard(num); }

void LeaderPanelController::ExitLeaderboards() { CloseWindow(); }
