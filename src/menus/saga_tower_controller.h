#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "progress/saga_state.h"
#include "progress/saga_tables.h"

#include <QList>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Puzzle;
class TowerBrickController;

// The tower screen of the pyramid campaign: the 36 bricks of one level of one tower, its title
// and level stars, moving between levels, starting a brick's puzzle and paying the reward when
// a level is completed.
class SagaTowerController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList backTiles MEMBER backTiles NOTIFY viewsChanged)
    Q_PROPERTY(QString nameText READ NameText NOTIFY levelChanged)
    Q_PROPERTY(QQuickItem* prevBtn MEMBER prevBtn NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* nextBtn MEMBER nextBtn NOTIFY viewsChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> levelStars READ LevelStars)
    Q_PROPERTY(QQuickItem* towerParent MEMBER towerParent NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* brickTemplate MEMBER brickTemplate NOTIFY viewsChanged)

public:
    static constexpr int32_t NUM_TOWERS = SagaState::NUM_TOWERS;
    static constexpr int32_t NUM_LEVELS = SagaState::NUM_LEVELS;
    static constexpr int32_t NUM_BRICKS = SagaState::NUM_BRICKS;
    // Hint points paid per level number for completing a level.
    static constexpr int32_t REWARD_PER_LEVEL = 20;
    // Seconds credited for each solve that the statistics missed.
    static constexpr int64_t REPAIR_SECS = 60;
    // Each brick covers this share of the tower area, half of it either side of its centre.
    static constexpr double BRICK_HALF = 0.06;

    static constexpr const auto& floorDifficulty = SagaTables::floorDifficulty;
    static constexpr const auto& sagaSeeds = SagaTables::sagaSeeds;

    explicit SagaTowerController(QQuickItem* parent = nullptr);

    // Indexed tower - 1: the picture tiled behind the screen.
    QStringList backTiles;
    QQuickItem* prevBtn = nullptr;
    QQuickItem* nextBtn = nullptr;
    // One star per level, shown for the completed ones.
    QList<QQuickItem*> levelStars;
    QQuickItem* towerParent = nullptr;
    QQmlComponent* brickTemplate = nullptr;
    // Index = brick number.
    QList<TowerBrickController*> bricks;

    Q_INVOKABLE void NextLevel();
    Q_INVOKABLE void PrevLevel();
    // Starts the puzzle of a brick, made and stored first when its slot holds none.
    Q_INVOKABLE void StartPuzzle(int brickNum);
    // Pays the reward of a level whose top brick was just solved, or offers the next level.
    Q_INVOKABLE void CheckComplete();
    // Back to the pyramid menu.
    Q_INVOKABLE void ExitTower();
    // Redraws the title, the level buttons and stars, and every brick.
    void ShowLevel();
    // The puzzle of a brick of the current tower and level.
    static std::optional<Puzzle> GeneratePuzzle(int brickNum);
    // The towers' names and colours in tower order, for the pyramid views to show.
    static QStringList TowerNames();
    static QVariantList TowerColors();

    QString NameText() const { return nameText; }
    QQmlListProperty<QQuickItem> LevelStars() { return {this, &levelStars}; }

signals:
    void viewsChanged();
    void levelChanged();

protected:
    void Start() override;
    void Update() override;

private:
    void MakeBricks();
    // Makes the Sagas statistics of the tower agree with the bricks built so far.
    void RepairStats(int32_t bricksBuilt);

    QString nameText;
};
