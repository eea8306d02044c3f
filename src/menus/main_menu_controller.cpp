/*
 * Runs the main-menu screen: it scatters the background grids, makes the menu for the current game
 * mode and keeps the texts of the two counters. Start sets it all up, and ShowMenu later swaps one
 * menu for another. ShowMenu writes its choice into GameManager's static fields before it makes
 * the menu, so the new menu finds its mode and slot there. HideMenu and WindowClosed hide and show
 * the same menu instance without remaking it. The counter texts are copies that change only when
 * ShowInv runs.
 */
#include "main_menu_controller.h"

#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "platform/random.h"
#include "services/ad_manager.h"
#include "services/social_api.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/ui_utils.h"
#include "screen/puzzle_controller.h"

#include <QColor>
#include <QQmlEngine>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// A uniform draw from [min, max].
double RandomRange(double min, double max) {
    constexpr int STEPS = 1 << 24;
    // The draw is multiplied by a double before the division, so no fraction is lost: a draw of 0
    // gives min and a draw of STEPS gives max.
    return min + (max - min) * Random::Instance().Range(0, STEPS + 1) / STEPS;
}

// A colour drawn uniformly in HSV within the given hue and saturation ranges and value range.
QColor RandomHsv(double hueMin, double hueMax, double satMin, double satMax, double valMin, double valMax) {
    const double h = RandomRange(hueMin, hueMax);
    const double s = RandomRange(satMin, satMax);
    const double v = RandomRange(valMin, valMax);
    // Rounding in the sum could push the hue just past 1, and fromHsvF gives an invalid colour for
    // a part out of range.
    return QColor::fromHsvF(static_cast<float>(std::min(h, 1.0)), static_cast<float>(s), static_cast<float>(v), 1.0f);
}

// A null item counts as childless, which lets ColorHeader run without a menu.
QList<QQuickItem*> Children(QQuickItem* item) { return item ? item->childItems() : QList<QQuickItem*>{}; }
}  // namespace

MainMenuController::MainMenuController(QQuickItem* parent) : Canvas(parent) {}

void MainMenuController::Start() {
    UIUtils::AdjustThreshold();
    GameManager::editMode = false;
    ScatterBackGrids();
    ShowMenu(static_cast<int>(GameManager::mode));
    // No play day and no hint points mark a first run. The grant must come before ShowInv, which
    // then copies the new amounts into the counters.
    if (GameManager::lastPlayDay == 0 && GameManager::hintPoints == 0) StartHints();
    ShowInv();
    if (GameManager::showAdvert) AdManager::ShowIntersAd();
    // The puzzle screen's views are made while the menu idles, so that it opens at once.
    if (QQmlEngine* engine = qmlEngine(this)) PuzzleController::PrepareViewsAhead(*engine);
}

void MainMenuController::ShowMenu(int menuNum) {
    // An unknown menu number is the top menu.
    if (menuNum < 0 || menuNum >= NUM_MENUS) menuNum = 0;
    // The overlay belongs to the menu being left. It is hidden before the next menu is made, so
    // one that the new menu sets up stays visible.
    if (backOverlay && backOverlay->isVisible()) backOverlay->setVisible(false);
    GameManager::mode = static_cast<GameManager::GameMode>(menuNum);
    GameManager::puzzleSlot = 1;
    GameManager::editMode = false;
    GameManager::solveOnly = GameManager::mode == GameManager::GameMode::Solver;

    // The template list may be shorter than NUM_MENUS; a number past its end gives null and is
    // handled below.
    QQmlComponent* menuTemplate = menuNum < menuTemplates.size() ? menuTemplates[menuNum] : nullptr;
    bool countersShown = true;
    if (menuNum == 0) {
        const SocialAPI::Platform platform = SocialAPI::CheckPlatform();
        if (platform == SocialAPI::Platform::IOS || platform == SocialAPI::Platform::Google) {
            menuTemplate = fullTopTemplate;
        }
    }
    if (menuNum == DAILY_MENU_NUM && GameManager::yesterday) {
        menuTemplate = yesterdayTemplate;
        countersShown = false;
    }
    if (menuNum == SAGA_MENU_NUM && GameManager::sagaTower >= 1) {
        menuTemplate = sagaTemplate;
        countersShown = false;
    }

    // A mode whose menu this screen lacks leaves the player on the top menu.
    if (!menuTemplate && menuNum != 0) {
        // This goes one call deep at most, since menu 0 is exempt from the test. The inner call
        // also resets the mode, so GameManager matches the menu shown.
        ShowMenu(0);
        return;
    }
    if (menu) View::Destroy(menu);
    menu = menuTemplate ? View::Instantiate(menuTemplate, limitedAspect) : nullptr;
    ColorHeader();
    ShowCounters(countersShown);
}

void MainMenuController::HideMenu() {
    if (!menu) return;
    menu->setVisible(false);
    ShowCounters(false);
}

void MainMenuController::WindowClosed() {
    if (menu) menu->setVisible(true);
    ShowCounters(true);
}

void MainMenuController::ShowCounters(bool shown) {
    if (ticketImage) ticketImage->setVisible(shown);
    if (hintImage) hintImage->setVisible(shown);
}

QString MainMenuController::CountText(int32_t count) {
    return count < LOTS ? QString::number(count) : QString("Lots");
}

// Must be called after hint points or tickets change, as the counters do not watch GameManager.
void MainMenuController::ShowInv() {
    hintCount = CountText(GameManager::hintPoints);
    ticketCount = CountText(GameManager::solveTickets);
    emit countsChanged();
}

void MainMenuController::SetBackTile(const QVariant& sprite) {
    const QString picture = sprite.toString();
    if (!backOverlay || picture.isEmpty()) return;
    // This and SetBackColor each write colour, sprite and tiling, so nothing of the previous
    // background remains.
    backOverlay->setProperty("color", QColor(Qt::white));
    backOverlay->setProperty("sprite", picture);
    backOverlay->setProperty("tiled", true);
    backOverlay->setVisible(true);
}

void MainMenuController::SetBackColor(const QVariant& color) {
    if (!backOverlay) return;
    backOverlay->setProperty("color", color.value<QColor>());
    backOverlay->setProperty("sprite", QString());
    backOverlay->setProperty("tiled", false);
    backOverlay->setVisible(true);
}

void MainMenuController::StartHints() {
    GameManager::hintPoints = 10;
    GameManager::solveTickets = 2;
    StartRoutine("WelcomeAfterFirstFrame", WelcomeAfterFirstFrame());
}

Routine MainMenuController::WelcomeAfterFirstFrame() {
    // The menu is drawn first, so that a first start shows the game as soon as a later one does:
    // the tick before the scene's first frame, then the one after it. Until the save a quit loses
    // nothing: a start without it grants again.
    co_await NextFrame();
    co_await NextFrame();
    // Saved before the message opens, so quitting while it is still shown does not lose the grant.
    GameManager::SaveState();
    GameManagerController::ShowMessage(tr("You start with %1 hint points\nand %2 solver tickets. Complete\nthe "
                                          "daily Sudokus for more.")
                                           .arg(GameManager::hintPoints)
                                           .arg(GameManager::solveTickets));
}

void MainMenuController::ScatterBackGrids() {
    if (!backGridTemplate || !background || backGridSprites.isEmpty()) return;
    std::vector<int> order(static_cast<size_t>(backGridSprites.size()));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    SudokuUtils::RandomOrder(order);
    int a = -2;
    int b = -2;
    // Lays the grids out as a hexagon with rows of 3, 4, 5, 4 and 3, which makes 19. Columns are
    // counted in half steps, so neighbours are 220 apart and the next row is shifted by 110.
    for (int i = 0; i < NUM_BACK_GRIDS; ++i) {
        auto* grid = View::InstantiateAs<View>(backGridTemplate, background);
        if (grid) {
            // With fewer pictures than grids the shuffled order repeats: with 5 pictures, grid 5
            // shows the picture of grid 0. The empty list was turned away above, so the modulo
            // never divides by zero.
            grid->setProperty("sprite", backGridSprites[order[static_cast<size_t>(i) % order.size()]]);
            grid->SetAnchoredPosition(QPointF(110.0 * a, 190.0 * b));
            grid->setProperty("color", RandomHsv(0, 0, 0, 0, 0.9, 1.0));
            grid->SetLocalRotation(RandomRange(-30.0, 30.0));
            grid->setVisible(true);
        }
        a += 2;
        // At b = -2 the columns are -2, 0 and 2; 4 would make the sum 6, so b becomes -1 and a
        // restarts at 1 - 4 = -3.
        if (std::abs(a) + std::abs(b) > 4) {
            b += 1;
            a = std::abs(b) - 4;
        }
    }
}

void MainMenuController::ColorHeader() {
    const QList<QQuickItem*> parts = Children(menu);
    if (parts.isEmpty()) return;
    bool first = true;
    double hue = 0.0;
    for (QQuickItem* piece : Children(parts.first())) {
        for (QQuickItem* tile : Children(piece)) {
            // Only letter tiles carry a picture colour.
            if (!tile->property("tileColor").isValid()) continue;
            double low = 0.0;
            double high = 1.0;
            if (!first) {
                // Each later tile draws from 0.4 either side of the previous hue's opposite, which
                // keeps adjacent tiles about 0.1 or more apart. After hue 0.3 the opposite is 0.8
                // and the range 0.4 to 1.0, cut at the end instead of wrapped.
                const double opposite = hue < 0.5 ? hue + 0.5 : hue - 0.5;
                low = std::clamp(opposite - 0.4, 0.0, 1.0);
                high = std::clamp(opposite + 0.4, 0.0, 1.0);
            }
            const QColor colour = RandomHsv(low, high, 0.2, 0.3, 1.0, 1.0);
            tile->setProperty("tileColor", colour);
            // hsvHueF gives -1 for a colour without a hue; the floor keeps the next tile's
            // calculation within 0 to 1.
            hue = std::max(0.0, static_cast<double>(colour.hsvHueF()));
            first = false;
        }
    }
}
