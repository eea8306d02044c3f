/*
 * Hangs one star on a tower's button for each level completed there, and leads on to the tower
 * screen or the statistics window. ShowSaga hands its choice over in GameManager's sagaTower and
 * sagaLevel, so both are set before the ShowMenu message goes up. AddStars runs from Start, after
 * the base class's own start, and a second run would put a second set of stars on the buttons.
 */
#include "saga_menu_controller.h"

#include "model/game_manager.h"
#include "progress/saga_state.h"
#include "screen/cell_controller.h"
#include "menus/saga_tower_controller.h"
#include "dialogs/ui_utils.h"

#include <algorithm>

SagaMenuController::SagaMenuController(QQuickItem* parent) : MenuController(parent) {
    landscapeFirstX = -190.0;
    landscapeSecondX = 150.0;
}

void SagaMenuController::Start() {
    MenuController::Start();
    AddStars();
}

void SagaMenuController::AddStars() {
    const int towers = std::min<int>(static_cast<int>(sagaBtns.size()), SagaState::NUM_TOWERS);
    for (int i = 0; i < towers; ++i) {
        // The clamp bounds j for the colour table, and a negative count gives no stars.
        const int done = std::clamp(SagaState::levelsDone[i], 0, SagaState::NUM_LEVELS);
        for (int j = 0; j < done; ++j) {
            auto* star = View::InstantiateAs<View>(starTemplate, sagaBtns[i]);
            if (!star) return;
            star->setProperty("color", CellController::ToQColor(SagaState::levelColors[j]));
            star->SetLocalScale(1.0);
            star->SetAnchors(QPointF(1, 0.5), QPointF(1, 0.5));
            star->SetPivot(QPointF(0.5, 0.5));
            // The fifth star is 24 across, the others 20.
            const double half = j == 4 ? BIG_STAR_HALF : STAR_HALF;
            star->SetAnchoredPosition(starOffsets[j]);
            star->SetSizeDelta(QPointF(2 * half, 2 * half));
            star->setObjectName(QStringLiteral("Star%1_%2").arg(i + 1).arg(j + 1));
        }
    }
}

void SagaMenuController::ShowSaga(int saga) {
    if (saga < 1 || saga > SagaState::NUM_TOWERS) return;
    GameManager::sagaTower = saga;
    // A tower with no level opened yet (0) starts at level 1.
    GameManager::sagaLevel = std::clamp(SagaState::levelsOpen[saga - 1], 1, SagaState::NUM_LEVELS);
    SendUp("ShowMenu", static_cast<int>(GameManager::GameMode::Sagas));
}

void SagaMenuController::ShowStatistics() {
    SendUp("HideMenu");
    QQuickItem* window = View::Instantiate(statsTemplate, UIUtils::FindCanvas());
    if (auto* view = qobject_cast<View*>(window)) view->SetLocalScale(1.0);
}

QStringList SagaMenuController::TowerNames() { return SagaTowerController::TowerNames(); }

QVariantList SagaMenuController::TowerColors() { return SagaTowerController::TowerColors(); }
