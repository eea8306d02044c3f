#pragma once

#include "menus/menu_controller.h"

#include <QList>
#include <QQmlListProperty>

// The Custom menu: type in a new puzzle, play a saved one from its slot, or play a puzzle by its
// reference number.
class CustomMenuController : public MenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerCustom MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerSecond NOTIFY headerChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> customImages READ CustomImages)

public:
    explicit CustomMenuController(QQuickItem* parent = nullptr);

    // Slot k's picture is entry k - 1.
    QList<QQuickItem*> customImages;

    Q_INVOKABLE void EnterPuzzle();
    Q_INVOKABLE void PlayCustom(int customNum);
    Q_INVOKABLE void PlayStandard();
    Q_INVOKABLE void PlayCurrent();
    Q_INVOKABLE void AskNumber();
    Q_INVOKABLE void PlaySeed(int seed);
    // "Paste a Puzzle" and the paste dialog's answers.
    Q_INVOKABLE void PastePuzzle();
    Q_INVOKABLE void PasteSeed(int seed) { PlaySeed(seed); }
    Q_INVOKABLE void PasteGivens(const QString& line);

    QQmlListProperty<QQuickItem> CustomImages() { return {this, &customImages}; }

    // Dims the pictures of the empty slots of the current mode; leaves the slot at the last.
    static void DimEmptySlots(const QList<QQuickItem*>& images);
    // Plays slot `customNum` of the current mode when it holds a puzzle.
    static void PlaySlot(int customNum);

signals:
    void headerChanged();

protected:
    void Start() override;
};
