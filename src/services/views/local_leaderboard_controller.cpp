/*
 * Fills the leaderboard screen, either with the list of boards or with a single one. ShowList and
 * OpenBoard read the best scores from the local services, store the texts in the fields behind the
 * QML properties and then emit contentChanged once. A score is looked up by the board's id on the
 * current platform, not by its number.
 */
#include "local_leaderboard_controller.h"

#include "platform/input.h"
#include "progress/achievements.h"
#include "services/social_api.h"
#include "services/local_game_services.h"

#include <QVariantMap>

#include <optional>

namespace {

std::optional<int64_t> BestOf(int num) {
    return LocalGameServices::Instance().BestScore(SocialAPI::GetLeaderId(num));
}

QString ScoreLabel(const std::optional<int64_t>& score) {
    return score ? QString::number(*score) : QString::fromUtf8(LocalLeaderboardController::NO_SCORE);
}

}  // namespace

LocalLeaderboardController::LocalLeaderboardController(QQuickItem* parent) : View(parent) {}

void LocalLeaderboardController::ShowList() {
    listMode = true;
    title = tr("Leaderboards");
    // The same screen can return from a board to its list, so the old entries must go first or
    // they would appear twice.
    boards.clear();
    for (int num = 0; num < Achievements::NUM_LEADERBOARDS; ++num) {
        const std::optional<int64_t> best = BestOf(num);
        boards.append(QVariantMap{
            {QStringLiteral("board"), num},
            {QStringLiteral("name"), tr(BOARD_TITLES[static_cast<size_t>(num)])},
            {QStringLiteral("score"), ScoreLabel(best)},
            {QStringLiteral("scored"), best.has_value()},
        });
    }
    emit contentChanged();
}

std::optional<int> LocalLeaderboardController::BoardOf(const std::string& leaderId) {
    for (int num = 0; num < Achievements::NUM_LEADERBOARDS; ++num) {
        if (SocialAPI::GetLeaderId(num) == leaderId) return num;
    }
    return std::nullopt;
}

void LocalLeaderboardController::OpenBoard(int num) {
    // A number outside the boards leaves the screen as it was, and keeps the index into
    // BOARD_TITLES in range.
    if (num < 0 || num >= Achievements::NUM_LEADERBOARDS) return;
    const std::optional<int64_t> best = BestOf(num);
    listMode = false;
    title = tr(BOARD_TITLES[static_cast<size_t>(num)]);
    scoreText = ScoreLabel(best);
    hasScore = best.has_value();
    emit contentChanged();
}

void LocalLeaderboardController::Close() { View::Destroy(this); }

void LocalLeaderboardController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) Close();
}
