/*
 * Lays out the more-games panel for the screen's orientation and opens the store page of a chosen
 * game. Start forces the first layout; later size changes redo it only when the screen has turned.
 */
#include "more_games_controller.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "dialogs/game_manager_controller.h"

#include <string>

namespace {

// The object that holds an item's Layout.* properties, when the item declares any; none when
// no layout sizes it.
QObject* LayoutElementOf(QQuickItem* item) {
    // Qt Quick Layouts keeps these properties in an attached object that is a child of the item.
    // Its class is private to Qt, so it is recognised by name.
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickLayoutAttached")) return child;
    }
    return nullptr;
}

}  // namespace

MoreGamesController::MoreGamesController(QQuickItem* parent) : WindowPanel(parent) {}

void MoreGamesController::Start() { UpdateLayout(true); }

void MoreGamesController::OnRectSizeChanged() { UpdateLayout(false); }

void MoreGamesController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) ExitMoreGames();
}

void MoreGamesController::UpdateLayout(bool force) {
    const bool landscape = Screen::IsLandscape();
    // landscapeMode starts as false, so without force a first layout in portrait would be taken as
    // done already.
    if (!force && landscape == landscapeMode) return;
    landscapeMode = landscape;

    if (headerMore) headerMore->SetAnchoredPosition(landscape ? HEADER_MORE_LANDSCAPE : HEADER_MORE_PORTRAIT);
    if (headerGames) headerGames->SetAnchoredPosition(landscape ? HEADER_GAMES_LANDSCAPE : HEADER_GAMES_PORTRAIT);
    if (layoutGroup) layoutGroup->setProperty("spacing", landscape ? SPACING_LANDSCAPE : SPACING_PORTRAIT);
    for (QQuickItem* entry : gameList) {
        // Entries without Layout properties keep their own height.
        QObject* element = entry ? LayoutElementOf(entry) : nullptr;
        if (element) element->setProperty("preferredHeight", landscape ? ENTRY_HEIGHT_LANDSCAPE : ENTRY_HEIGHT_PORTRAIT);
    }
}

void MoreGamesController::MoreDetails(int gameNum) {
    if (gameNum < 0 || gameNum >= static_cast<int>(gameIds.size())) {
        Log::Warning("MoreDetails: no game " + std::to_string(gameNum));
        return;
    }
    GameManagerController::ShowAppStore(QString::fromLatin1(gameIds[static_cast<size_t>(gameNum)]));
}

void MoreGamesController::ExitMoreGames() { CloseWindow(); }
