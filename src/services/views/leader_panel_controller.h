#pragma once

#include "platform/routine.h"

#include "services/views/window_panel.h"

#include <QString>
#include <QStringList>

#include <array>

// The leaderboard panel: a button per leaderboard and, on Google while the player is signed
// out, an introduction that offers the sign-in instead.
class LeaderPanelController : public WindowPanel {
    Q_OBJECT
    QML_ELEMENT
    // The sign-in introduction, shown when the player must sign in.
    Q_PROPERTY(QQuickItem* intro MEMBER intro NOTIFY viewsChanged)
    // The labels of the leaderboard buttons, by leaderboard number.
    Q_PROPERTY(QStringList boardNames READ BoardNames CONSTANT)
    // Signing in and out is offered on the Google platform only.
    Q_PROPERTY(bool onGoogle READ OnGoogle CONSTANT)

public:
    static constexpr const char* SIGN_IN_FAILED_MSG =
        QT_TRANSLATE_NOOP("LeaderPanelController", "Failed to sign in to\nGoogle Play Game Services");
    static constexpr std::array<const char*, 8> BOARD_NAMES = {
        QT_TRANSLATE_NOOP("LeaderPanelController", "Gentle"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Easy"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Medium"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Hard"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Master"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Daily puzzles"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Pyramids built"),
        QT_TRANSLATE_NOOP("LeaderPanelController", "Pyramid blocks"),
    };

    QQuickItem* intro = nullptr;

    explicit LeaderPanelController(QQuickItem* parent = nullptr);

    QStringList BoardNames() const;
    bool OnGoogle() const;

    // Bound to the panel's buttons.
    Q_INVOKABLE void GoogleSignin();
    Q_INVOKABLE void GoogleSignout();
    Q_INVOKABLE void ShowLeaderboard(int num);
    Q_INVOKABLE void ExitLeaderboards();

signals:
    void viewsChanged();

protected:
    void Start() override;
    void Update() override;

private:
    void SetIntroShown(bool shown);
};
