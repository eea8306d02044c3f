#pragma once

#include "platform/routine.h"

#include "platform/view.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <optional>
#include <string>

// The leaderboard screen of this build's game services: every board with the local profile's
// best score, or one board with the profile's entry. It lies over everything until closed.
class LocalLeaderboardController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool listMode READ ListMode NOTIFY contentChanged)
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    // List mode: one entry per board, {"board": number, "name": text, "score": text, "scored":
    // whether there is a score}.
    Q_PROPERTY(QVariantList boards READ Boards NOTIFY contentChanged)
    // Board mode: the profile's best on the board shown, "–" without one; and whether there is one.
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY contentChanged)
    Q_PROPERTY(bool hasScore READ HasScore NOTIFY contentChanged)

public:
    // The boards' titles on the service, by leaderboard number.
    static constexpr std::array<const char*, 8> BOARD_TITLES = {
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Gentle puzzles solved"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Easy puzzles solved"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Medium puzzles solved"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Hard puzzles solved"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Master puzzles solved"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Daily puzzles solved"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Pyramids built"),
        QT_TRANSLATE_NOOP("LocalLeaderboardController", "Pyramid blocks"),
    };
    static constexpr const char* NO_SCORE = "\u2013";

    explicit LocalLeaderboardController(QQuickItem* parent = nullptr);

    // The number of the game's board whose id on the current platform is `leaderId`.
    static std::optional<int> BoardOf(const std::string& leaderId);

    // Shows every board; bound to the screen's button back to the list.
    Q_INVOKABLE void ShowList();

    bool ListMode() const { return listMode; }
    QString Title() const { return title; }
    QVariantList Boards() const { return boards; }
    QString ScoreText() const { return scoreText; }
    bool HasScore() const { return hasScore; }

    // Shows board `num` (0-7); bound to the list's rows.
    Q_INVOKABLE void OpenBoard(int num);
    Q_INVOKABLE void Close();

signals:
    void contentChanged();

protected:
    void Update() override;

private:
    bool listMode = true;
    QString title;
    QVariantList boards;
    QString scoreText;
    bool hasScore = false;
};
