/*
 * Gives the menus their shared behaviour: header placement, the window buttons and the back key.
 * Layout runs once by force at the start and then on size changes, where it acts only if the
 * orientation flipped. Requests that concern the whole screen are sent upwards by name, so a menu
 * needs no pointer to its owner.
 */
#include "menu_controller.h"

#include "model/game_manager.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "dialogs/game_manager_controller.h"

#include <QColor>

namespace {
void PlacePiece(QQuickItem* piece, QPointF position) {
    if (auto* view = qobject_cast<View*>(piece)) view->SetAnchoredPosition(position);
}
}  // namespace

MenuController::MenuController(QQuickItem* parent) : View(parent) {}

void MenuController::UpdateLayout(bool force) {
    const bool landscape = Screen::IsLandscape();
    if (!force && landscape == landscapeMode) return;
    landscapeMode = landscape;
    if (landscape) {
        PlacePiece(headerFirst, QPointF(landscapeFirstX, 0));
        PlacePiece(headerSecond, QPointF(landscapeSecondX, 0));
    } else {
        PlacePiece(headerFirst, QPointF(0, 28));
        PlacePiece(headerSecond, QPointF(0, -28));
    }
}

void MenuController::ShowSettings() {
    SendUp("HideMenu");
    GameManagerController::ShowSettings();
}

void MenuController::ShowHelp() {
    SendUp("HideMenu");
    GameManagerController::ShowHelp();
}

void MenuController::ExitMenu() { SendUp("ShowMenu", 0); }

// Forced because landscapeMode starts out false: on a portrait screen an unforced call would see
// no change and leave the header unplaced.
void MenuController::Start() { UpdateLayout(true); }

void MenuController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) BackPressed();
}

void MenuController::OnRectSizeChanged() { UpdateLayout(false); }

void MenuController::DimWhenEmpty(QQuickItem* picture) { DimWhenEmpty(picture, GameManager::puzzleSlot); }

void MenuController::DimWhenEmpty(QQuickItem* picture, int32_t slot) {
    // Only ever dims; a picture whose slot holds a puzzle keeps the colour it has.
    if (picture && !GameManager::HavePuzzle(GameManager::mode, slot, GameManager::editMode)) {
        picture->setProperty("color", QColor::fromRgbF(0.6f, 0.6f, 0.6f, 1.0f));
    }
}
