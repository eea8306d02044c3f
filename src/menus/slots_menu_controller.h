#pragma once

#include "menus/menu_controller.h"

#include <QList>
#include <QQmlListProperty>
#include <QString>

// The common part of the menus of saved custom puzzles (Custom and Solver): the five slot
// pictures, dimmed while their slot is empty, typing in a new puzzle and pasting one. What a
// slot and a reference number open is each menu's own.
class SlotsMenuController : public MenuController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<QQuickItem> customImages READ CustomImages)

public:
    explicit SlotsMenuController(QQuickItem* parent = nullptr);

    // Slot k's picture is entry k - 1.
    QList<QQuickItem*> customImages;

    Q_INVOKABLE void EnterPuzzle();
    // "Paste a Puzzle" and the paste dialog's answer with the givens of a puzzle; its answer with
    // a reference number (PasteSeed) is each menu's own.
    Q_INVOKABLE void PastePuzzle();
    Q_INVOKABLE void PasteGivens(const QString& line);

    QQmlListProperty<QQuickItem> CustomImages() { return {this, &customImages}; }

signals:
    void headerChanged();

protected:
    void Start() override;
    // Plays slot `customNum` of the current mode when it holds a puzzle.
    static void PlaySlot(int customNum);
};
