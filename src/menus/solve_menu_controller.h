#pragma once

#include "menus/slots_menu_controller.h"

// The Solver menu: type in a puzzle to be solved, solve a saved custom puzzle, or solve a puzzle
// by its reference number.
class SolveMenuController : public SlotsMenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerSolver MEMBER headerSecond NOTIFY headerChanged)

public:
    explicit SolveMenuController(QQuickItem* parent = nullptr);

    Q_INVOKABLE void SolveCustom(int customNum);
    Q_INVOKABLE void SolveStandard();
    Q_INVOKABLE void SolveSeed(int seed);
    Q_INVOKABLE void PasteSeed(int seed) { SolveSeed(seed); }
};
