#pragma once

#include "platform/routine.h"

#include "platform/view.h"

#include <QString>
#include <QStringList>

// Yesterday's menu: the previous day's five daily puzzles by their reference numbers, each to
// be played again or shown solved, without stars or rewards.
class YesterdayMenuController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList infoText READ InfoText NOTIFY infoTextChanged)

public:
    static constexpr int NUM_LEVELS = 5;

    explicit YesterdayMenuController(QQuickItem* parent = nullptr);

    QStringList InfoText() const { return infoText; }

    Q_INVOKABLE void Play(int level);
    Q_INVOKABLE void Solve(int level);
    // Back to today's daily menu.
    Q_INVOKABLE void ExitMenu();

    // Fills the level texts one per frame: a daily puzzle may take many generations.
    Routine ShowSeeds();

signals:
    void infoTextChanged();

protected:
    void Start() override;
    void Update() override;

private:
    void Open(int level, bool solve);

    QStringList infoText;
};
