#pragma once

#include "services/local_game_services.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>

#include <string>

class LocalLeaderboardController;

// Connects the game services to the game's window: it draws the services' leaderboard screens
// over the current scene and shows the services' messages in the game's message box.
class GameServicesWindow : public LocalGameServices::Screens {
public:
    // The template of the leaderboard screen, in the game's QML module.
    static constexpr const char* SCREEN_TEMPLATE = "qrc:/qt/qml/Numerella/LocalLeaderboard.qml";

    // Installs the window as the services' screens and message outlet, for the whole run.
    static void Install();

    void ShowLeaderboardList() override;
    void ShowLeaderboard(const std::string& leaderId) override;
    bool IsShowing() const override;

private:
    // A new screen over the top-most canvas; throws std::runtime_error when there is none.
    LocalLeaderboardController* MakeScreen();

    // Made for the QML engine of the current window, and again for a new one.
    QPointer<QQmlComponent> screenTemplate;
    QList<QPointer<LocalLeaderboardController>> screens;
};
