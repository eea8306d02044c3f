#pragma once

#include "menus/menu_controller.h"

#include <QList>
#include <QQmlListProperty>

// The Solver menu: type in a puzzle to be solved, solve a saved custom puzzle, or solve a puzzle
// by its reference number.
class SolveMenuController : public MenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerSolver MEMBER headerSecond NOTIFY headerChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> customImages READ CustomImages)

public:
    explicit SolveMenuController(QQuickItem* parent = nullptr);

    QList<QQuickItem*> customImages;

    Q_INVOKABLE void EnterPuzzle();
    Q_INVOKABLE void SolveCustom(int customNum);
    Q_INVOKABLE void SolveStandard();
    Q_INVOKABLE void SolveSeed(int seed);
    // "Paste a Puzzle" and the paste dialog's answers.
    Q_INVOKABLE void PastePuzzle();
    Q_INVOKABLE void PasteSeed(int seed) { SolveSeed(seed); }
    Q_INVOKABLE void PasteGivens(const QString& line);

    QQmlListProperty<QQuickItem> CustomImages() { return {this, &customImages}; }

signals:
    void headerChanged();

protected:
    void Start() override;
};
