#pragma once

#include "menus/menu_controller.h"

#include <QList>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QString>

#include <cstdint>
#include <optional>

class Puzzle;

// The daily menu: today's five daily puzzles, one per level, with a done picture on each level
// whose star is earned today; yesterday's menu and the daily statistics window.
class DailyMenuController : public MenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerDaily MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerSecond NOTIFY headerChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> dailyImages READ DailyImages)
    Q_PROPERTY(QString doneSprite MEMBER doneSprite NOTIFY headerChanged)
    Q_PROPERTY(QQmlComponent* statsTemplate MEMBER statsTemplate NOTIFY headerChanged)

public:
    static constexpr int NUM_LEVELS = 5;

    explicit DailyMenuController(QQuickItem* parent = nullptr);

    // The level buttons' pictures, index level - 1; each has a "sprite" and a "color".
    QList<QQuickItem*> dailyImages;
    QString doneSprite;
    QQmlComponent* statsTemplate = nullptr;

    Q_INVOKABLE void StartPuzzle(int level);
    Q_INVOKABLE void ShowYesterday();
    Q_INVOKABLE void ShowStatistics();

    QQmlListProperty<QQuickItem> DailyImages() { return {this, &dailyImages}; }

    // The Daily slot of `level` on `dayNum`: the level on even days, level + 5 on odd ones, so
    // that today's and yesterday's puzzles never share a slot.
    static int32_t DailySlot(int level, int32_t dayNum);
    // Sets the slot of `level` on `dayNum` and returns the puzzle stored there when it is that
    // day's; nothing when the slot is empty, unreadable or holds another day's puzzle.
    static std::optional<Puzzle> StoredDaily(int level, int32_t dayNum);
    // Makes sure the slot of `level` on `dayNum` holds that day's puzzle, then plays it.
    static void PlayDaily(int level, int32_t dayNum);
    static bool IsLevel(int level) { return level >= 1 && level <= NUM_LEVELS; }

signals:
    void headerChanged();

protected:
    void Start() override;
};
