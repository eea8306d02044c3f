#pragma once

#include "menus/menu_controller.h"

#include <QQmlComponent>

// The Plain menu: a new random puzzle per level, resume, and the Plain statistics window.
class PlainMenuController : public MenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerRandom MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerSecond NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* resumeImage MEMBER resumeImage NOTIFY headerChanged)
    Q_PROPERTY(QQmlComponent* statsTemplate MEMBER statsTemplate NOTIFY headerChanged)

public:
    explicit PlainMenuController(QQuickItem* parent = nullptr);

    QQuickItem* resumeImage = nullptr;
    QQmlComponent* statsTemplate = nullptr;
    int forceStartLevel = 0;

    // Level 0 resumes the stored puzzle; 1 to 5 start a new one, asking first to end an
    // unfinished one.
    Q_INVOKABLE void StartPuzzle(int level);
    Q_INVOKABLE void ForceStartPuzzle();
    Q_INVOKABLE void ShowStatistics();
    // A printable sheet of one new puzzle of each level, with the solutions.
    Q_INVOKABLE void PrintSheet();

signals:
    void headerChanged();

protected:
    void Start() override;
};
