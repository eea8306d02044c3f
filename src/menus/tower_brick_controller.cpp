/*
 * Looks up a brick's state, paints its face and icon to match, and sends StartPuzzle upward when
 * an unlocked brick is pressed. The state is kept from the last SetBrick call, so a press acts on
 * what was last shown.
 */
#include "tower_brick_controller.h"

TowerBrickController::TowerBrickController(QQuickItem* parent) : View(parent) {}

bool TowerBrickController::SetBrick(const QColor& brickColor, int num) {
    brickNum = num;
    state = SagaState::GetBrickState(num);
    QColor face = LOCKED_COLOR;
    QString icon;
    switch (state) {
        case SagaState::BrickState::Done:
            face = brickColor;
            icon = doneSprite;
            break;
        case SagaState::BrickState::Allowed:
            face = QColor(Qt::white);
            icon = availSprite;
            break;
        case SagaState::BrickState::Locked:
            break;
    }
    if (backImage) backImage->setProperty("color", face);
    if (iconImage) {
        // A locked brick has no icon of its own: the old source stays set and is merely hidden.
        if (!icon.isEmpty()) iconImage->setProperty("source", icon);
        iconImage->setVisible(state != SagaState::BrickState::Locked);
    }
    emit brickChanged();
    return state == SagaState::BrickState::Done;
}

void TowerBrickController::BrickPressed() {
    if (state == SagaState::BrickState::Locked || brickNum < 0) return;
    SendUp("StartPuzzle", brickNum);
}
