/*
 * Builds the bricks of a tower once and repaints them for whichever level is current. The current
 * tower and level live in GameManager, not in this view, so moving between levels means changing
 * sagaLevel and calling ShowLevel. Progress is read from SagaState, whose levelsDone decides the
 * stars and whose levelsOpen decides how far the next button leads. CheckComplete runs when the
 * screen starts and again from its own reward box, paying first and offering the next level on the
 * second call.
 */
#include "saga_tower_controller.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/input.h"
#include "progress/statistics.h"
#include "screen/cell_controller.h"
#include "screen/display_names.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "menus/tower_brick_controller.h"

#include <QColor>

#include <algorithm>

namespace {
// Both numbers count from 1 and are clamped at each read, so tower - 1 is a valid index even after
// ExitTower has set the tower to 0.
int32_t Tower() { return std::clamp(GameManager::sagaTower, 1, SagaState::NUM_TOWERS); }
int32_t Level() { return std::clamp(GameManager::sagaLevel, 1, SagaState::NUM_LEVELS); }
QString TowerName() { return DisplayNames::Tower(Tower()); }
QString LevelName(int32_t level) { return DisplayNames::TowerLevel(level); }
}  // namespace

SagaTowerController::SagaTowerController(QQuickItem* parent) : View(parent) {}

void SagaTowerController::Start() {
    // A tower or level out of range (a damaged hand-over) shows the nearest one.
    GameManager::sagaTower = Tower();
    GameManager::sagaLevel = Level();
    if (GameManager::sagaTower - 1 < backTiles.size()) SendUp("SetBackTile", backTiles[GameManager::sagaTower - 1]);
    for (int i = 0; i < levelStars.size() && i < NUM_LEVELS; ++i) {
        if (levelStars[i]) levelStars[i]->setProperty("color", CellController::ToQColor(SagaState::levelColors[i]));
    }
    // The order matters: ShowLevel paints the bricks that MakeBricks creates, and CheckComplete
    // takes its message title from the nameText that ShowLevel sets.
    MakeBricks();
    ShowLevel();
    CheckComplete();
}

void SagaTowerController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) ExitTower();
}

void SagaTowerController::MakeBricks() {
    if (!towerParent || !bricks.isEmpty()) return;
    for (int32_t n = 0; n < NUM_BRICKS; ++n) {
        auto* brick = InstantiateAs<TowerBrickController>(brickTemplate, towerParent);
        if (!brick) return;
        // Centres are shares of the tower area, with x counted in half bricks from the middle. A
        // brick at x 1, y 0 is centred on 0.56, 0.92 and spans 0.50-0.62 by 0.86-0.98. One step of
        // y moves it a whole brick, 0.12.
        const double a = SagaState::brickX[n] * BRICK_HALF + 0.5;
        const double b = (2 * SagaState::brickY[n] + 7) * BRICK_HALF + 0.5;
        brick->SetLocalScale(1.0);
        brick->SetAnchors(QPointF(a - BRICK_HALF, b - BRICK_HALF), QPointF(a + BRICK_HALF, b + BRICK_HALF));
        brick->SetAnchoredPosition(QPointF(0, 0));
        brick->SetSizeDelta(QPointF(0, 0));
        brick->setObjectName(QStringLiteral("Brick%1").arg(n));
        bricks.append(brick);
    }
}

void SagaTowerController::ShowLevel() {
    const int32_t t = Tower();
    const int32_t level = Level();
    const int32_t done = SagaState::levelsDone[t - 1];
    const int32_t open = SagaState::levelsOpen[t - 1];

    nameText = level == 1 ? tr("%1\nPyramid").arg(TowerName()) : tr("%1\n%2").arg(LevelName(level), TowerName());
    emit levelChanged();
    if (prevBtn) prevBtn->setVisible(level > 1);
    // Shown only where a later level is already open; opening a new one goes through the question
    // in CheckComplete.
    if (nextBtn) nextBtn->setVisible(level < open);
    for (int i = 0; i < levelStars.size(); ++i) {
        if (levelStars[i]) levelStars[i]->setVisible(i < done);
    }

    const QColor brickColor = CellController::ToQColor(SagaState::towerColors[t - 1]);
    int32_t built = 0;
    for (int32_t n = 0; n < bricks.size(); ++n) {
        if (bricks[n] && bricks[n]->SetBrick(brickColor, n)) ++built;
    }
    // Only the level under construction tells how many solves the tower should have.
    if (level == done + 1) RepairStats(done * NUM_BRICKS + built);
}

void SagaTowerController::RepairStats(int32_t expected) {
    Statistics::Stats& stats = Statistics::GetStats(Tower() - 1);
    if (stats.numSolves == expected) return;
    // With 2 levels done and 5 bricks built, 77 solves are expected; a count of 75 becomes 77 and
    // gains 120 seconds. A count that is too high is lowered and its time left alone.
    if (stats.numSolves < expected) stats.totalTime += (expected - stats.numSolves) * REPAIR_SECS;
    stats.numSolves = expected;
    GameManager::SaveState();
}

void SagaTowerController::CheckComplete() {
    if (SagaState::GetBrickState(0) != SagaState::BrickState::Done) return;
    const int32_t t = Tower();
    const int32_t level = Level();
    // Level 3 pays 60 points. The payment does not depend on the box: the points and the finished
    // level are saved together whether or not one was shown. Closing it with OK calls this method
    // again, to go on to the offer below once levelsDone covers the level.
    if (SagaState::levelsDone[t - 1] < level) {
        const int32_t reward = level * REWARD_PER_LEVEL;
        QString title = nameText;
        title.replace('\n', ' ');
        if (MessageBoxController* box = GameManagerController::ShowMessage(
                tr("Congratuations, you have completed the %1.\n\nYou have earned %2 hint points.")
                    .arg(title)
                    .arg(reward))) {
            box->SetMsgObj(this);
            box->SetClose("OK", "CheckComplete");
        }
        GameManager::hintPoints += reward;
        SagaState::LevelDone();
        GameManager::SaveState();
        SendUp("ShowInv");
        GameManager::LogEvent("pyramid_complete", {{"pyramid", int64_t{t}}, {"pyramid_level", int64_t{level}}});
        // The new level star.
        ShowLevel();
        return;
    }
    // Asked only while the next level is still unopened, and never on the last level.
    if (level <= NUM_LEVELS - 1 && level >= SagaState::levelsOpen[t - 1]) {
        if (MessageBoxController* box = GameManagerController::ShowMessage(
                tr("Do you want to start\nthe %1 %2?").arg(LevelName(level + 1), TowerName()))) {
            box->SetMsgObj(this);
            box->AddButton("Yes", "NextLevel", false);
            box->SetClose("No", "");
        }
    }
}

void SagaTowerController::NextLevel() {
    const int32_t t = Tower();
    // Goes at most one level past the completed ones: from level 2 with 2 done it leads to 3, but
    // from level 1 with none done it stays on 1. The clamp holds the last level in place.
    const int32_t next = std::clamp(std::min(Level(), SagaState::levelsDone[t - 1]) + 1, 1, NUM_LEVELS);
    GameManager::sagaLevel = next;
    if (SagaState::levelsOpen[t - 1] < next) {
        SagaState::levelsOpen[t - 1] = next;
        GameManager::SaveState();
    }
    ShowLevel();
}

void SagaTowerController::PrevLevel() {
    GameManager::sagaLevel = std::clamp(Level() - 1, 1, NUM_LEVELS);
    ShowLevel();
}

std::optional<Puzzle> SagaTowerController::GeneratePuzzle(int brickNum) {
    return SagaState::BrickPuzzle(Tower(), Level(), brickNum);
}

QStringList SagaTowerController::TowerNames() {
    QStringList names;
    for (int tower = 1; tower <= SagaState::NUM_TOWERS; ++tower) names << DisplayNames::Tower(tower);
    return names;
}

QVariantList SagaTowerController::TowerColors() {
    QVariantList colors;
    for (const Color& c : SagaState::towerColors) colors << CellController::ToQColor(c);
    return colors;
}

void SagaTowerController::StartPuzzle(int brickNum) {
    if (brickNum < 0 || brickNum >= NUM_BRICKS) return;
    // The slot is chosen first, as the calls below that look for, load and save a puzzle are not
    // told which brick is meant.
    GameManager::puzzleSlot = SagaState::PuzzleNumber(Tower(), Level(), brickNum);
    // A slot that cannot be read would open some other puzzle: the brick's own is made again.
    if (!GameManager::HavePuzzle() || !GameManager::LoadPuzzle()) {
        std::optional<Puzzle> puzzle = GeneratePuzzle(brickNum);
        if (!puzzle) return;
        GameManager::SavePuzzle(*puzzle);
    }
    GameManagerController::StartPuzzle(0);
}

void SagaTowerController::ExitTower() {
    // ShowSaga sends this same message with a tower set, so the 0 must be in place before it goes
    // up.
    GameManager::sagaTower = 0;
    SendUp("ShowMenu", static_cast<int>(GameManager::GameMode::Sagas));
}
