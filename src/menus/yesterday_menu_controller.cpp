/*
 * Shows the reference numbers of the previous day's puzzles and opens a chosen one to play or
 * solve. Start launches ShowSeeds, which finds or generates one level's puzzle per step and
 * updates its text. Opening a level stops that routine, sets solveOnly and then hands over to
 * DailyMenuController.
 */
#include "yesterday_menu_controller.h"

#include "engine/sudoku_info.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "model/unix_time.h"
#include "platform/input.h"
#include "screen/display_names.h"
#include "menus/daily_menu_controller.h"

#include <QColor>

#include <optional>

YesterdayMenuController::YesterdayMenuController(QQuickItem* parent) : View(parent) {
    // ShowSeeds assigns by index, so an entry for each level must exist beforehand.
    for (int i = 0; i < NUM_LEVELS; ++i) infoText << QString();
}

void YesterdayMenuController::Start() {
    SendUp("SetBackColor", QColor::fromRgbF(0.07f, 0.13f, 0.2f, 1.0f));
    StartRoutine("ShowSeeds", ShowSeeds());
}

Routine YesterdayMenuController::ShowSeeds() {
    const int32_t day = UnixTime::LocalTimeDays() - 1;
    for (int level = 1; level <= NUM_LEVELS; ++level) {
        std::optional<Puzzle> puzzle = DailyMenuController::StoredDaily(level, day);
        // Built from level and day just to read its seed; this routine does not save it.
        if (!puzzle) puzzle.emplace(static_cast<SudokuInfo::Level>(level), day);
        infoText[level - 1] = tr("%1 Daily was\npuzzle #%2").arg(DisplayNames::Level(level)).arg(puzzle->seed);
        emit infoTextChanged();
        co_await NextFrame();
    }
}

void YesterdayMenuController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) ExitMenu();
}

void YesterdayMenuController::Play(int level) { Open(level, false); }

void YesterdayMenuController::Solve(int level) { Open(level, true); }

void YesterdayMenuController::Open(int level, bool solve) {
    // A bad level returns before the routine is stopped, so the texts go on filling.
    if (!DailyMenuController::IsLevel(level)) return;
    // The numbers still to come would move the slot off the chosen puzzle before the puzzle
    // screen opens it.
    StopRoutine("ShowSeeds");
    GameManager::solveOnly = solve;
    DailyMenuController::PlayDaily(level, UnixTime::LocalTimeDays() - 1);
}

void YesterdayMenuController::ExitMenu() {
    // These flags are static and outlive this menu, so they are reset before the daily menu is
    // requested.
    GameManager::solveOnly = false;
    GameManager::yesterday = false;
    SendUp("ShowMenu", static_cast<int>(GameManager::GameMode::Daily));
}
