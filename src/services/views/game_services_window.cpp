/*
 * Shows the leaderboard screens over the current window and passes service messages on to the
 * message box. Install hooks both into the services; each later request goes through MakeScreen,
 * which builds a new screen on the canvas and notes it in a list of weak pointers. IsShowing reads
 * that list, so a closed screen need not report back.
 */
#include "game_services_window.h"

#include "services/social_api.h"
#include "services/views/local_leaderboard_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/ui_utils.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <stdexcept>

// The static local outlives each caller, so the pointer given to SetScreens stays valid until the
// program exits.
void GameServicesWindow::Install() {
    static GameServicesWindow window;
    LocalGameServices::Instance().SetScreens(&window);
    SocialAPI::showMessage = [](const std::string& msg) {
        GameManagerController::ShowMessage(QCoreApplication::translate("SocialAPI", msg.c_str()));
    };
}

LocalLeaderboardController* GameServicesWindow::MakeScreen() {
    QQuickItem* canvas = UIUtils::FindCanvas();
    QQmlEngine* engine = canvas ? qmlEngine(canvas) : nullptr;
    if (!engine) throw std::runtime_error("no window to show the leaderboards in");
    // A component can only create objects in its own engine.
    if (!screenTemplate || screenTemplate->engine() != engine) {
        // Owned by the engine, so it ends with the window.
        screenTemplate = new QQmlComponent(engine, QUrl(QString::fromLatin1(SCREEN_TEMPLATE)), engine);
    }
    auto* screen = View::InstantiateAs<LocalLeaderboardController>(screenTemplate, canvas);
    if (!screen) throw std::runtime_error("the leaderboard screen could not be made");
    // Drops screens already deleted, so that the list doesn't grow with each opening.
    screens.removeAll(nullptr);
    screens.append(screen);
    return screen;
}

bool GameServicesWindow::IsShowing() const {
    return std::any_of(screens.begin(), screens.end(), [](const QPointer<LocalLeaderboardController>& screen) {
        return screen && !screen->IsDestroyed();
    });
}

void GameServicesWindow::ShowLeaderboardList() { MakeScreen()->ShowList(); }

void GameServicesWindow::ShowLeaderboard(const std::string& leaderId) {
    const std::optional<int> num = LocalLeaderboardController::BoardOf(leaderId);
    if (!num) throw std::invalid_argument("no leaderboard " + leaderId);
    MakeScreen()->OpenBoard(*num);
}
