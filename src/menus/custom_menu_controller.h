#pragma once

#include "menus/slots_menu_controller.h"

// The Custom menu: type in a new puzzle, play a saved one from its slot, or play a puzzle by its
// reference number.
class CustomMenuController : public SlotsMenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerCustom MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerSecond NOTIFY headerChanged)

public:
    explicit CustomMenuController(QQuickItem* parent = nullptr);

    Q_INVOKABLE void PlayCustom(int customNum);
    Q_INVOKABLE void PlayStandard();
    Q_INVOKABLE void PlayCurrent();
    Q_INVOKABLE void AskNumber();
    Q_INVOKABLE void PlaySeed(int seed);
    Q_INVOKABLE void PasteSeed(int seed) { PlaySeed(seed); }
};
