/*
 * Cuts the toolbar into equal zones along its longer side and turns a press point into the tool
 * sent up as "ToolClicked". ZoneRect goes from tool to rectangle and ToolAt from point to tool;
 * both take their length and direction from Tall and FromFarEnd, so a change to one must be
 * matched in the other. Button and hint state is pushed in by callers, stored, and announced
 * through buttonsChanged or assistChanged.
 */
#include "toolbar_controller.h"

#include "model/game_manager.h"
#include "model/game_options.h"
#include "screen/cell_controller.h"

#include <algorithm>
#include <cmath>

ToolbarController::ToolbarController(QQuickItem* parent) : View(parent), textColor(ToolTextColor()) {
    connect(this, &QQuickItem::widthChanged, this, &ToolbarController::TellZonesIfMoved);
    connect(this, &QQuickItem::heightChanged, this, &ToolbarController::TellZonesIfMoved);
    connect(this, &View::rectTransformChanged, this, &ToolbarController::TellZonesIfMoved);
}

QColor ToolbarController::ToolTextColor() {
    const auto& colors = GameOptions::TOOL_TEXT_COLORS;
    const int32_t last = static_cast<int32_t>(colors.size()) - 1;
    // A table number outside the palette takes the colour at the nearer end.
    return CellController::ToQColor(colors[static_cast<size_t>(std::clamp<int32_t>(GameOptions::tableNum, 0, last))]);
}

QColor ToolbarController::DisabledColor() { return CellController::ToQColor(disabledText); }

void ToolbarController::UpdateButtons(bool allowUndoNow, bool allowClearNow) {
    allowUndo = allowUndoNow;
    allowClear = allowClearNow;
    // The pause flag is copied, not followed: a pause or resume reaches the buttons only when this
    // is called again.
    paused = GameManager::manualPause;
    textColor = ToolTextColor();
    emit buttonsChanged();
}

QString ToolbarController::CountText(int count) {
    return count < LOTS ? QString::number(count) : tr("Lots");
}

void ToolbarController::ShowHintPoints() {
    if (GameManager::editMode && !GameManager::solveOnly) return;
    // The daily mode shows hint points even when solveOnly is set.
    const bool tickets = GameManager::solveOnly && GameManager::mode != GameManager::GameMode::Daily;
    hintText = CountText(tickets ? GameManager::solveTickets : GameManager::hintPoints);
    emit assistChanged();
}

void ToolbarController::ShowSolveTickets() {
    if (GameManager::editMode) return;
    hintText = CountText(GameManager::solveTickets);
    emit assistChanged();
}

void ToolbarController::SetAssistSprite(const QUrl& sprite, const QString& label) {
    // The label is compared before translation, so callers pass the untranslated word. Any other
    // label with a sprite wipes the count.
    if (!sprite.isEmpty() && label != QStringLiteral("Solve")) hintText.clear();
    assistSprite = sprite;
    assistText = tr(label.toUtf8().constData());
    emit assistChanged();
}

void ToolbarController::Renew() {
    allowUndo = false;
    allowClear = false;
    paused = false;
    textColor = ToolTextColor();
    assistSprite.clear();
    assistText = tr("Hint");
    hintText.clear();
    SetPressedTool(-1);
    emit buttonsChanged();
    emit assistChanged();
}

bool ToolbarController::FromFarEnd() const {
    // Item y runs down while the pivot's y runs up: a tall toolbar pivoted at its bottom (y 0)
    // counts from its largest item y.
    return Tall() ? Pivot().y() < 0.5 : Pivot().x() >= 0.5;
}

QRectF ToolbarController::ZoneRect(Tool tool) const {
    const int count = static_cast<int>(Tool::LAST);
    const int i = std::clamp(static_cast<int>(tool), 0, count - 1);
    const double zone = (Tall() ? height() : width()) / count;
    // With five zones on a 500 wide toolbar, Clear (i = 1) starts at 100 from the near end, or at
    // 500 - 2 * 100 = 300 from the far end.
    const double start = FromFarEnd() ? (Tall() ? height() : width()) - (i + 1) * zone : i * zone;
    return Tall() ? QRectF(0, start, width(), zone) : QRectF(start, 0, zone, height());
}

std::array<QRectF, ToolbarController::NUM_TOOLS> ToolbarController::ZoneRects() const {
    std::array<QRectF, NUM_TOOLS> rects;
    for (int i = 0; i < NUM_TOOLS; ++i) rects[i] = ZoneRect(static_cast<Tool>(i));
    return rects;
}

QVariantList ToolbarController::Zones() const {
    zonesRead = ZoneRects();
    QVariantList zones;
    for (const QRectF& zone : *zonesRead) zones.append(zone);
    return zones;
}

void ToolbarController::TellZonesIfMoved() {
    // The toolbar's place is applied again each time it is laid out; twenty bindings read the
    // zones, so they hear only of zones other than those they read.
    if (zonesRead == ZoneRects()) return;
    emit zonesChanged();
}

ToolbarController::Tool ToolbarController::ToolAt(QPointF point) const {
    const double length = Tall() ? height() : width();
    const double along = Tall() ? point.y() : point.x();
    const double position = FromFarEnd() ? length - along : along;
    const int last = static_cast<int>(Tool::LAST) - 1;
    // The negated test also catches a NaN length.
    if (!(length > 0.0) || !std::isfinite(position)) return Tool::Undo;
    const double zone = std::floor(position * static_cast<int>(Tool::LAST) / length);
    // Position 250 of 500 gives floor(2.5) = 2, Assist; -10 gives -1, raised to Undo. Clamping
    // comes before the cast to int, which a huge value would overflow.
    return static_cast<Tool>(static_cast<int>(std::clamp<double>(zone, 0, last)));
}

void ToolbarController::Press(QPointF point) {
    const Tool tool = ToolAt(point);
    // Set before sending, so receivers already see the tool as pressed.
    SetPressedTool(static_cast<int>(tool));
    SendUp("ToolClicked", static_cast<int>(tool));
}

void ToolbarController::Release() { SetPressedTool(-1); }

void ToolbarController::Activate(int tool) {
    // An unknown number is dropped here, where ZoneRect would clamp it.
    if (tool < 0 || tool >= static_cast<int>(Tool::LAST)) return;
    SendUp("ToolClicked", tool);
}

void ToolbarController::SetPressedTool(int tool) {
    if (tool == pressedTool) return;
    pressedTool = tool;
    emit pressedToolChanged();
}
