#include "toolbar_controller.h"

#include "model/game_manager.h"
#include "model/game_options.h"
#include "screen/cell_controller.h"

#include <algorithm>
#include <cmath>

ToolbarController::ToolbarController(QQuickItem* parent) : View(parent), textColor(ToolTextColor()) {}

QColor ToolbarController::ToolTextColor() {
    const auto& colors = GameOptions::TOOL_TEXT_COLORS;
    const int32_t last = static_cast<int32_t>(colors.size()) - 1;
    return CellController::ToQColor(colors[static_cast<size_t>(std::clamp<int32_t>(GameOptions::tableNum, 0, last))]);
}

QColor ToolbarController::DisabledColor() { return CellController::ToQColor(disabledText); }

void ToolbarController::UpdateButtons(bool allowUndoNow, bool allowClearNow) {
    allowUndo = allowUndoNow;
    allowClear = allowClearNow;
    paused = GameManager::manualPause;
    textColor = ToolTextColor();
    emit buttonsChanged();
}

QString ToolbarController::CountText(int count) {
    return count < LOTS ? QString::number(count) : tr("Lots");
}

void ToolbarController::ShowHintPoints() {
    if (GameManager::editMode && !GameManager::solveOnly) return;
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
    if (!sprite.isEmpty() && label != QStringLiteral("Solve")) hintText.clear();
    assistSprite = sprite;
    assistText = tr(label.toUtf8().constData());
    emit assistChanged();
}

ToolbarController::Tool ToolbarController::ToolAt(QPointF point) const {
    // Local coordinates with the origin at the pivot and y up.
    const QPointF pivot = Pivot();
    const double x = point.x() - pivot.x() * width();
    const double y = (height() - point.y()) - pivot.y() * height();
    const bool tall = height() > width();
    const double position = std::abs(tall ? y : x);
    const double length = tall ? height() : width();
    const int last = static_cast<int>(Tool::LAST) - 1;
    if (!(length > 0.0) || !std::isfinite(position)) return Tool::Undo;
    const double zone = std::floor(position * static_cast<int>(Tool::LAST) / length);
    return static_cast<Tool>(static_cast<int>(std::clamp<double>(zone, 0, last)));
}

void ToolbarController::Press(QPointF point) {
    const Tool tool = ToolAt(point);
    SetPressedTool(static_cast<int>(tool));
    SendUp("ToolClicked", static_cast<int>(tool));
}

void ToolbarController::Release() { SetPressedTool(-1); }

void ToolbarController::Activate(int tool) {
    if (tool < 0 || tool >= static_cast<int>(Tool::LAST)) return;
    SendUp("ToolClicked", tool);
}

void ToolbarController::SetPressedTool(int tool) {
    if (tool == pressedTool) return;
    pressedTool = tool;
    emit pressedToolChanged();
}
