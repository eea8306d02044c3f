/*
 * Shows the stored options as toggles, thumbnails and a small preview board, and writes changes
 * back at once. Awake builds the thumbnails and preview cells a single time; OnShown then loads
 * the current options into them whenever the panel becomes visible. A thumbnail that is switched
 * on sends its number to SelectCells, SelectTable or SelectEffect, which store it, save through
 * UpdateOptions and redraw the preview. While OnShown sets the toggles, ignoreChanges keeps
 * UpdateOptions from saving. Other views hear of the changes only when the panel closes.
 */
#include "settings_controller.h"

#include "model/game_options.h"
#include "platform/input.h"
#include "platform/notifications.h"
#include "screen/cell_controller.h"
#include "menus/selectable_thumb.h"

#include <algorithm>

namespace {
// The options in the order of the toggles.
const std::array<bool*, SettingsController::NUM_OPTIONS> OPTIONS = {
    &GameOptions::rightHanded,   &GameOptions::highlightClash, &GameOptions::highlightGroup,
    &GameOptions::highlightDigits, &GameOptions::hideDoneDigits, &GameOptions::autoFillNotes,
    &GameOptions::autoClearNotes, &GameOptions::winAnim,       &GameOptions::confirmHints,
    &GameOptions::showTimer,     &GameOptions::largeNotes,     &GameOptions::boardCheck,
    &GameOptions::showMistakes,  &GameOptions::digitFirst,     &GameOptions::digitsLeft,
};

// The colour table is indexed by the table number itself, unlike the name lists, which use number
// - 1.
QColor TableColor(int tableNum) {
    const int n = std::clamp(tableNum, 0, static_cast<int>(GameOptions::TABLE_COLORS.size()) - 1);
    return CellController::ToQColor(GameOptions::TABLE_COLORS[n]);
}

// How far a Flickable's content can move.
double ScrollRange(const QQuickItem* scroll) {
    return scroll->property("contentHeight").toDouble() - scroll->height();
}
}  // namespace

// Place in the list gives the style number: the first name is style 1. A new name belongs at the
// end, since the numbers are what the options store.
const QStringList SettingsController::CELLS_NAMES = {
    QT_TRANSLATE_NOOP("SettingsController", "Classic"),
    QT_TRANSLATE_NOOP("SettingsController", "Pastel"),
    QT_TRANSLATE_NOOP("SettingsController", "Vivid"),
    QT_TRANSLATE_NOOP("SettingsController", "Pink"),
    QT_TRANSLATE_NOOP("SettingsController", "Purple"),
    QT_TRANSLATE_NOOP("SettingsController", "Blue"),
    QT_TRANSLATE_NOOP("SettingsController", "Amber"),
    QT_TRANSLATE_NOOP("SettingsController", "Moss"),
    QT_TRANSLATE_NOOP("SettingsController", "Green"),
    QT_TRANSLATE_NOOP("SettingsController", "Yellow"),
    QT_TRANSLATE_NOOP("SettingsController", "Night"),
    QT_TRANSLATE_NOOP("SettingsController", "Dawn"),
    QT_TRANSLATE_NOOP("SettingsController", "High contrast"),
    QT_TRANSLATE_NOOP("SettingsController", "Colour-blind safe"),
};
const std::vector<int> SettingsController::CELLS_ORDER = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Tables 1-8 are plain colours and 9-20 are textures, so Pine is 9 and Candy 20. The limit of 8 is
// repeated in Awake and RefreshPreview.
const QStringList SettingsController::TABLE_NAMES = {
    QT_TRANSLATE_NOOP("SettingsController", "Red"),
    QT_TRANSLATE_NOOP("SettingsController", "Green"),
    QT_TRANSLATE_NOOP("SettingsController", "Blue"),
    QT_TRANSLATE_NOOP("SettingsController", "Gray"),
    QT_TRANSLATE_NOOP("SettingsController", "Black"),
    QT_TRANSLATE_NOOP("SettingsController", "Purple"),
    QT_TRANSLATE_NOOP("SettingsController", "White"),
    QT_TRANSLATE_NOOP("SettingsController", "Cyan"),
    QT_TRANSLATE_NOOP("SettingsController", "Pine"),
    QT_TRANSLATE_NOOP("SettingsController", "Oak"),
    QT_TRANSLATE_NOOP("SettingsController", "Walnut"),
    QT_TRANSLATE_NOOP("SettingsController", "Metal"),
    QT_TRANSLATE_NOOP("SettingsController", "Nebula"),
    QT_TRANSLATE_NOOP("SettingsController", "Cosmic"),
    QT_TRANSLATE_NOOP("SettingsController", "Night"),
    QT_TRANSLATE_NOOP("SettingsController", "Hot"),
    QT_TRANSLATE_NOOP("SettingsController", "Lava"),
    QT_TRANSLATE_NOOP("SettingsController", "Algae"),
    QT_TRANSLATE_NOOP("SettingsController", "Cells"),
    QT_TRANSLATE_NOOP("SettingsController", "Candy"),
};
// Order of display only, with the textures first; the numbers stay those of the names.
const std::vector<int> SettingsController::TABLE_ORDER = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                          19, 20, 1, 2, 3, 6, 7, 8, 4, 5};
const QStringList SettingsController::EFFECT_NAMES = {
    QT_TRANSLATE_NOOP("SettingsController", "None"),
    QT_TRANSLATE_NOOP("SettingsController", "Silver"),
    QT_TRANSLATE_NOOP("SettingsController", "Gold"),
    QT_TRANSLATE_NOOP("SettingsController", "Green"),
    QT_TRANSLATE_NOOP("SettingsController", "Purple"),
    QT_TRANSLATE_NOOP("SettingsController", "Down"),
    QT_TRANSLATE_NOOP("SettingsController", "Up"),
    QT_TRANSLATE_NOOP("SettingsController", "Radial"),
};
const std::vector<int> SettingsController::EFFECT_ORDER = {1, 6, 7, 8, 2, 3, 4, 5};
// Starts at table 9, so table 12 (Metal) is entry 3.
const QStringList SettingsController::tableThumbs = {
    "qrc:/assets/tables/pine.png",   "qrc:/assets/tables/oak.png",    "qrc:/assets/tables/walnut.png",
    "qrc:/assets/tables/metal.png",  "qrc:/assets/tables/nebula.png", "qrc:/assets/tables/cosmic.png",
    "qrc:/assets/tables/night.png",  "qrc:/assets/tables/hot.png",    "qrc:/assets/tables/lava.png",
    "qrc:/assets/tables/algae.png",  "qrc:/assets/tables/cells.png",  "qrc:/assets/tables/candy.png",
};
// Starts at effect 2, because effect 1 (None) has no picture.
const QStringList SettingsController::effectThumbs = {
    "qrc:/assets/effects/silver.png", "qrc:/assets/effects/gold.png", "qrc:/assets/effects/green.png",
    "qrc:/assets/effects/purple.png", "qrc:/assets/effects/down.svg", "qrc:/assets/effects/up.svg",
    "qrc:/assets/effects/radial.svg",
};

// Scroll values run from 1 at the top to 0 at the bottom. The target comes to rest 30 below the
// upper edge: with top 330, content 1000 and view 400, the content moves by 300 of 600, giving
// 0.5. Content that fits in the view gives 1.
double SettingsController::ScrollValueFor(double top, double c, double v) {
    if (c - v <= 0.0) return 1.0;
    return 1.0 - std::clamp((top - 30.0) / (c - v), 0.0, 1.0);
}

SettingsController::SettingsController(QQuickItem* parent) : View(parent) {
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible()) {
            OnShown();
        } else {
            // Size changes are ignored while hidden; OnShown makes up for them with a forced
            // layout.
            monitorLayout = false;
        }
    });
}

void SettingsController::Awake() {
    BuildThumbs(cellsGrid, cellsGroup, CELLS_ORDER, CELLS_NAMES, "SelectCells", cells);
    BuildThumbs(tableGrid, tableGroup, TABLE_ORDER, TABLE_NAMES, "SelectTable", tables);
    BuildThumbs(effectGrid, effectGroup, EFFECT_ORDER, EFFECT_NAMES, "SelectEffect", effects);
    for (const auto& t : tables) {
        if (!t) continue;
        t->SetColor(TableColor(t->Number()));
        if (t->Number() > 8) t->SetImage(tableThumbs.value(t->Number() - 9));
    }
    for (const auto& e : effects) {
        if (e && e->Number() > 1) e->SetImage(effectThumbs.value(e->Number() - 2));
    }
    for (const auto& c : cells) {
        if (c) c->SetCells(c->Number());
    }
    BuildPreview();
    built = true;
    // The panel may have become visible before anything was built, when OnShown returns at once,
    // so the call is repeated here.
    if (isVisible()) OnShown();
}

void SettingsController::BuildThumbs(QQuickItem* grid, QObject* group, const std::vector<int>& order,
                                     const QStringList& names, const char* msg,
                                     QList<QPointer<SelectableThumb>>& into) {
    if (!grid || !thumbTemplate) return;
    for (int n : order) {
        auto* thumb = View::InstantiateAs<SelectableThumb>(thumbTemplate, grid);
        if (!thumb) continue;
        // Dropping the 6 letters of "Select" leaves names such as Cells3 or Table12.
        thumb->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(msg).mid(6)).arg(n));
        thumb->SetLocalScale(1.0);
        // The names are listed in English and shown in the player's language.
        thumb->SetText(tr(names.value(n - 1).toUtf8().constData()));
        thumb->SetGroup(group);
        thumb->SetClickMsg(this, msg, n);
        into.append(thumb);
    }
}

void SettingsController::BuildPreview() {
    QQuickItem* parent = previewBack ? previewBack->parentItem() : nullptr;
    if (!parent || !cellTemplate) return;
    for (int i = 0; i < 9; ++i) {
        auto* cell = View::InstantiateAs<CellController>(cellTemplate, parent);
        if (!cell) continue;
        // Centres lie 0.22 apart and cells are 0.2 wide, leaving a gap of 0.02. Cell 0 is centred
        // on 0.28, 0.72, the top left, as y grows upward here.
        const double cx = 0.5 + (i % 3 - 1) * 0.22;
        const double cy = 0.5 - (i / 3 - 1) * 0.22;
        cell->setObjectName(QStringLiteral("PreviewCell%1").arg(i));
        cell->SetLocalScale(1.0);
        cell->SetAnchors(QPointF(cx - 0.1, cy - 0.1), QPointF(cx + 0.1, cy + 0.1));
        cell->SetSizeDelta(QPointF(0, 0));
        cell->SetAnchoredPosition(QPointF(0, 0));
        cell->id = i;
        cell->evenBack = i % 2 == 1;
        cell->SetDigit(i + 1, 0);
        previewCells[i] = cell;
    }
}

void SettingsController::OnShown() {
    if (!built) return;
    monitorLayout = true;
    Layout(true);
    // UpdateOptions copies every toggle into its option, so a change reported halfway through this
    // loop would overwrite options whose toggles are not loaded yet.
    ignoreChanges = true;
    for (int i = 0; i < NUM_OPTIONS && i < optionToggles.size(); ++i) {
        if (optionToggles[i]) optionToggles[i]->setProperty("checked", *OPTIONS[i]);
    }
    // A stored style out of range shows, and is marked as, the first.
    SwitchOn(cells, CellController::StyleRow() + 1);
    SwitchOn(tables, GameOptions::tableNum);
    SwitchOn(effects, GameOptions::swirlNum);
    RefreshPreview();
    SetScrollValue(1.0);
    ignoreChanges = false;
}

// Only switches on; putting the previous choice out is left to the button group. A number that no
// thumbnail has changes nothing.
void SettingsController::SwitchOn(const QList<QPointer<SelectableThumb>>& thumbs, int number) {
    for (const auto& t : thumbs) {
        if (t && t->Number() == number) t->SetOn(true);
    }
}

void SettingsController::OnRectSizeChanged() {
    if (monitorLayout) Layout(false);
}

void SettingsController::Layout(bool force) {
    const double w = width();
    const double h = height();
    if (!force && w == settingsWidth && h == settingsHeight) return;
    settingsWidth = w;
    settingsHeight = h;
    landscape = h < w;
    // In landscape the thumbnails get 60% of the width: a 1000 by 600 panel and a 600 by 1000 one
    // both work from 600. A square panel counts as portrait.
    thumbWidth = ThumbWidthFor(landscape ? w * 0.6 : w);
    emit layoutChanged();
}

void SettingsController::RefreshPreview() {
    for (const auto& cell : previewCells) {
        if (!cell) continue;
        cell->SetState(Puzzle::CellState::Normal, true);
        cell->SetHighlight(CellController::Highlight::Normal, true);
    }
    const int tableNum = GameOptions::tableNum;
    previewColor = TableColor(tableNum);
    // A texture wins over an effect, and an effect over the plain colour. Table 12 with effect 3
    // shows Metal and hides the effects; table 2 with effect 3 shows Gold over the colour of table
    // 2.
    const bool textured = tableNum > 8;
    previewTiled = textured;
    if (textured) {
        previewPicture = tableThumbs.value(tableNum - 9);
    } else if (GameOptions::swirlNum > 1) {
        previewPicture = effectThumbs.value(GameOptions::swirlNum - 2);
    } else {
        previewPicture.clear();
    }
    effectsShown = !textured;
    if (effectsShown) {
        // The effect thumbnails stand on the chosen table colour, so they are repainted with each
        // change of table.
        for (const auto& e : effects) {
            if (e) e->SetColor(previewColor);
        }
    }
    emit previewChanged();
}

void SettingsController::SelectCells(int cellsNum) {
    // OnShown switches on the thumbnail of the stored number, which reports back here; without
    // this test that would count as a choice. The other two Select methods do the same.
    if (cellsNum == GameOptions::cellsNum) return;
    GameOptions::cellsNum = cellsNum;
    UpdateOptions();
    RefreshPreview();
}

// The effect number is left as it is, so an effect hidden by a texture returns with the next plain
// table.
void SettingsController::SelectTable(int tableNum) {
    if (tableNum == GameOptions::tableNum) return;
    GameOptions::tableNum = tableNum;
    UpdateOptions();
    RefreshPreview();
}

void SettingsController::SelectEffect(int effectNum) {
    if (effectNum == GameOptions::swirlNum) return;
    GameOptions::swirlNum = effectNum;
    UpdateOptions();
    RefreshPreview();
}

void SettingsController::UpdateOptions() {
    if (ignoreChanges) return;
    for (int i = 0; i < NUM_OPTIONS && i < optionToggles.size(); ++i) {
        // A toggle that is missing leaves its option as it was.
        if (optionToggles[i]) *OPTIONS[i] = optionToggles[i]->property("checked").toBool();
    }
    GameOptions::Flush();
    settingsChanged = true;
}

void SettingsController::PreviewClick(double x, double y) {
    QQuickItem* area = previewBack ? previewBack->parentItem() : nullptr;
    if (!area) return;
    // The point is measured from the middle of the area. In one 200 wide and high, anything less
    // than 60 from the middle both ways leads to the cell styles, and the rest to the tables.
    const bool central = std::abs(x) < 0.3 * area->width() && std::abs(y) < 0.3 * area->height();
    ScrollTo(central ? cellsGrid : tableGrid);
}

void SettingsController::ScrollTo(QQuickItem* target) {
    if (!target || !optionsScroll) return;
    QQuickItem* content = target->parentItem();
    if (!content) return;
    const double top = target->y();
    SetScrollValue(ScrollValueFor(top, content->height(), optionsScroll->height()));
}

double SettingsController::ScrollValue() const {
    if (!optionsScroll) return 1.0;
    const double range = ScrollRange(optionsScroll);
    if (range <= 0.0) return 1.0;
    // The content's start need not be at 0, so the offset is taken from originY. An offset of 150
    // in a range of 600 gives 0.75.
    const double offset = optionsScroll->property("contentY").toDouble() - optionsScroll->property("originY").toDouble();
    return std::clamp(1.0 - offset / range, 0.0, 1.0);
}

// Inverse of ScrollValue: 0.75 in a range of 600 puts the content 150 past its origin. A negative
// range counts as 0, which keeps short content at the top.
void SettingsController::SetScrollValue(double value) {
    if (!optionsScroll) return;
    const double range = std::max(0.0, ScrollRange(optionsScroll));
    const double origin = optionsScroll->property("originY").toDouble();
    optionsScroll->setProperty("contentY", origin + (1.0 - std::clamp(value, 0.0, 1.0)) * range);
}

void SettingsController::Update() {
    if (isVisible() && Input::GetKeyDown(Input::KeyCode::Escape)) {
        // Other views poll the same key, the tower screen to leave on it, so it is marked as used
        // before the panel closes.
        Input::Use(Input::KeyCode::Escape);
        CloseSettings();
    }
}

void SettingsController::CloseSettings() {
    // Hiding comes first and, through the visibility handler, also stops the layout monitoring.
    setVisible(false);
    if (settingsChanged) {
        // The panel is opened over a screen that lies beside it under the canvas, or above it.
        if (Notifications::SendUp(this, "SettingsChanged") == 0 && parentItem()) {
            for (QQuickItem* sibling : parentItem()->childItems()) {
                if (sibling != this) Notifications::SendTo(sibling, "SettingsChanged");
            }
        }
    }
    // Sent whether or not anything changed, and after SettingsChanged, so a listener to both has
    // the new settings first.
    Notifications::SendUp(this, "WindowClosed");
}
