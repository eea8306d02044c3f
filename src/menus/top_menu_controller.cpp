/*
 * Sends menu choices upward, opens panels in place of the menu and asks before quitting. The panel
 * actions share ShowPanel, which hides the menu and then creates the panel on the canvas. The exit
 * question calls back into this object by method name.
 */
#include "top_menu_controller.h"

#include "platform/system.h"
#include "services/social_api.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/ui_utils.h"

TopMenuController::TopMenuController(QQuickItem* parent) : MenuController(parent) {
    landscapeFirstX = -130.0;
    landscapeSecondX = 150.0;
}

void TopMenuController::MenuBtn(int menuNum) { SendUp("ShowMenu", menuNum); }

void TopMenuController::ShowAchievements() { ShowPanel(achPanelTemplate); }

void TopMenuController::ShowLeaderboards() {
    if (SocialAPI::CheckPlatform() == SocialAPI::Platform::Amazon) {
        // The menu is not hidden on this path, since no panel of its own is created.
        SocialAPI::ShowLeaderboardList();
        return;
    }
    ShowPanel(leaderPanelTemplate);
}

void TopMenuController::ShowMoreGames() { ShowPanel(moreGamesTemplate); }

void TopMenuController::ExitGame() { System::Quit(); }

void TopMenuController::ShowPanel(QQmlComponent* panelTemplate) {
    // Without a template there is no panel to come back from: the menu stays.
    if (!panelTemplate) return;
    SendUp("HideMenu");
    QQuickItem* panel = View::Instantiate(panelTemplate, UIUtils::FindCanvas());
    if (auto* view = qobject_cast<View*>(panel)) view->SetLocalScale(1.0);
}

void TopMenuController::BackPressed() {
    // The QPointer clears itself when the box is deleted, so repeated back presses open no second
    // question, yet a later one can.
    if (confirmExitBox) return;
    MessageBoxController* box = GameManagerController::ShowMessage(tr("Do you want to exit\nNumerella?"));
    if (!box) return;
    box->SetMsgObj(this);
    // ExitGame is passed as text, so renaming the method means changing this string too.
    box->AddButton("Yes", "ExitGame", false);
    box->SetClose("No", "");
    confirmExitBox = box;
}
