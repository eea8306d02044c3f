#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "progress/saga_state.h"

#include <QColor>
#include <QString>

// One brick of the tower screen: its face coloured by its state, the icon of a playable or a
// solved brick, and a press that asks the tower to start its puzzle.
class TowerBrickController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backImage MEMBER backImage NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* iconImage MEMBER iconImage NOTIFY viewsChanged)
    Q_PROPERTY(QString availSprite MEMBER availSprite NOTIFY viewsChanged)
    Q_PROPERTY(QString doneSprite MEMBER doneSprite NOTIFY viewsChanged)
    Q_PROPERTY(int brickNum READ BrickNum NOTIFY brickChanged)
    // The last BrickState shown, as its number (QQuickItem already has a "state").
    Q_PROPERTY(int brickState READ StateNum NOTIFY brickChanged)

public:
    // The face of a brick that cannot be played yet.
    static inline const QColor LOCKED_COLOR = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);

    explicit TowerBrickController(QQuickItem* parent = nullptr);

    QQuickItem* backImage = nullptr;
    QQuickItem* iconImage = nullptr;
    QString availSprite;
    QString doneSprite;
    int32_t brickNum = -1;
    SagaState::BrickState state = SagaState::BrickState::Locked;

    // Shows brick `num` of the current tower and level; true when it is done.
    bool SetBrick(const QColor& brickColor, int num);
    // Asks the tower to start this brick's puzzle, unless the brick is locked.
    Q_INVOKABLE void BrickPressed();

    int BrickNum() const { return brickNum; }
    int StateNum() const { return static_cast<int>(state); }

signals:
    void viewsChanged();
    void brickChanged();
};
