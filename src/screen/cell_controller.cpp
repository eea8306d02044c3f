#include "cell_controller.h"

#include "model/game_options.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }
constexpr Color RED_CLASH = Rgb(1, 0.2f, 0.2f);
constexpr Color DARK_CLASH = Rgb(0.8f, 0.2f, 0.2f);
// The cell the board check marks: orange beside the red of clashes, teal on the orange style.
constexpr Color ORANGE_CHECK = Rgb(1, 0.55f, 0);
constexpr Color TEAL_CHECK = Rgb(0, 0.75f, 0.75f);
constexpr Color DARK_CHECK = Rgb(0.7f, 0.38f, 0);
constexpr Color WHITE = Rgb(1, 1, 1);

constexpr std::array<Color, 3> LIGHT_DIGITS = {Rgb(0, 0, 0), Rgb(0, 0, 0.4f), Rgb(0.4f, 0, 0.2f)};
constexpr std::array<Color, 3> GREY_DIGITS = {Rgb(0, 0, 0), Rgb(0.1f, 0.1f, 0.1f), Rgb(0.3f, 0, 0.2f)};

int StateIndex(Puzzle::CellState st) {
    // Unset shows like a player's digit; anything past Reveal like a revealed one.
    return std::clamp(static_cast<int>(st) - 1, 0, 2);
}
}  // namespace

// clang-format off
const std::array<std::array<Color, CellController::NUM_HIGHLIGHTS>, CellController::NUM_STYLES>
    CellController::CELL_COLORS = {{
    //  Normal                    Selected                  Group                     Hint                      Clash        Check
    {{WHITE,                     Rgb(0.2f, 0.6f, 1),       Rgb(0.6f, 0.8f, 1),       Rgb(0.4f, 0.4f, 1),       RED_CLASH,  ORANGE_CHECK}},   // Classic
    {{Rgb(0.1f, 0.1f, 0.1f),     WHITE,                    Rgb(0.6f, 0.6f, 0.6f),    Rgb(0.9f, 0.9f, 0.9f),    RED_CLASH,  ORANGE_CHECK}},   // Pastel
    {{Rgb(0.6f, 0.6f, 0.6f),     WHITE,                    Rgb(0.8f, 0.8f, 0.8f),    Rgb(0.2f, 0.2f, 0.2f),    RED_CLASH,  ORANGE_CHECK}},   // Vivid
    {{WHITE,                     Rgb(0.2f, 0.7f, 0.9f),    Rgb(0.6f, 0.9f, 1),       Rgb(0.2f, 1, 0.2f),       RED_CLASH,  ORANGE_CHECK}},   // Pink
    {{WHITE,                     Rgb(0.4f, 1, 0),          Rgb(0.8f, 1, 0.3f),       Rgb(0.2f, 0.7f, 0.9f),    RED_CLASH,  ORANGE_CHECK}},   // Purple
    {{WHITE,                     Rgb(1, 1, 0),             Rgb(1, 1, 0.6f),          Rgb(0.6f, 0.4f, 0),       RED_CLASH,  ORANGE_CHECK}},   // Blue
    {{WHITE,                     Rgb(0.4f, 1, 0),          Rgb(0.8f, 1, 0.3f),       Rgb(0.3f, 0.5f, 0.9f),    RED_CLASH,  TEAL_CHECK}},   // Amber
    {{WHITE,                     Rgb(0.6f, 0.4f, 1),       Rgb(0.8f, 0.6f, 1),       Rgb(1, 1, 0),             RED_CLASH,  ORANGE_CHECK}},   // Moss
    {{WHITE,                     Rgb(0.8f, 0.5f, 0.8f),    Rgb(1, 0.7f, 1),          Rgb(0.6f, 0.2f, 0.8f),    RED_CLASH,  ORANGE_CHECK}},   // Green
    {{WHITE,                     Rgb(0.6f, 0.4f, 1),       Rgb(0.8f, 0.6f, 1),       Rgb(0.6f, 1, 0),          RED_CLASH,  ORANGE_CHECK}},   // Yellow
    {{Rgb(0.1f, 0.1f, 0.1f),     Rgb(0, 0.5f, 0),          Rgb(0, 0.3f, 0),          Rgb(0.4f, 0.4f, 0.8f),    DARK_CLASH, DARK_CHECK}},  // Night
    {{Rgb(0.1f, 0.2f, 0.3f),     Rgb(0.6f, 0, 0.6f),       Rgb(0.3f, 0, 0.3f),       Rgb(0, 0, 0.6f),          DARK_CLASH, DARK_CHECK}},  // Dawn
}};

const std::array<std::array<Color, 3>, CellController::NUM_STYLES> CellController::DIGIT_COLORS = {{
    LIGHT_DIGITS,
    GREY_DIGITS,
    GREY_DIGITS,
    LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS,
    {{WHITE, Rgb(0.8f, 1, 0.6f), Rgb(0.8f, 0.6f, 1)}},
    {{WHITE, Rgb(0.9f, 0.8f, 1), Rgb(0.7f, 1, 0.7f)}},
}};

const std::array<std::vector<Color>, CellController::NUM_STYLES> CellController::DIGIT_BACKS = {{
    {Rgb(0.8f, 0.8f, 0.8f), WHITE, Rgb(0.8f, 0.8f, 0.8f)},
    {Rgb(0.2f, 0.2f, 0.2f), Rgb(1, 0.8f, 0.4f), Rgb(1, 1, 0.6f), Rgb(0.6f, 0.8f, 0.6f), Rgb(0.7f, 1, 1),
     Rgb(0.9f, 0.6f, 0.9f), Rgb(0.7f, 0.8f, 1), Rgb(1, 0.8f, 0.8f), Rgb(0.8f, 1, 0.6f), Rgb(0.7f, 0.6f, 0.8f)},
    {Rgb(0.4f, 0.4f, 0.4f), Rgb(1, 0.6f, 0.2f), Rgb(0.8f, 0.8f, 0), Rgb(0.2f, 0.8f, 0.4f), Rgb(0.3f, 0.6f, 0.8f),
     Rgb(0.6f, 0.4f, 0.8f), Rgb(0.3f, 0.4f, 1), Rgb(0.8f, 0.3f, 0.7f), Rgb(0.6f, 0.8f, 0.3f), Rgb(0.5f, 0.5f, 0.8f)},
    {Rgb(1, 0.9f, 1), Rgb(1, 0.7f, 1), Rgb(1, 0.6f, 1)},
    {Rgb(0.9f, 0.9f, 1), Rgb(0.8f, 0.7f, 1), Rgb(0.7f, 0.5f, 1)},
    {Rgb(0.8f, 0.9f, 1), Rgb(0.6f, 0.8f, 0.9f), Rgb(0.3f, 0.6f, 0.8f)},
    {Rgb(1, 0.9f, 0.8f), Rgb(1, 0.8f, 0.6f), Rgb(1, 0.6f, 0.1f)},
    {Rgb(0.8f, 0.9f, 0.8f), Rgb(0.7f, 0.8f, 0.6f), Rgb(0.5f, 0.6f, 0.4f)},
    {Rgb(0.9f, 1, 0.7f), Rgb(0.8f, 1, 0.3f), Rgb(0.7f, 0.9f, 0.2f)},
    {Rgb(1, 1, 0.8f), Rgb(1, 1, 0.6f), Rgb(1, 1, 0.4f)},
    {Rgb(0.2f, 0.2f, 0.2f), Rgb(0.3f, 0.3f, 0.3f), Rgb(0.4f, 0.4f, 0.4f)},
    {Rgb(0.2f, 0.3f, 0.4f), Rgb(0.3f, 0.4f, 0.5f), Rgb(0.4f, 0.5f, 0.6f)},
}};
// clang-format on

CellController::CellController(QQuickItem* parent) : View(parent) {
    const int row = StyleRow();
    backColor = ToQColor(CELL_COLORS[row][0]);
    textColor = ToQColor(DIGIT_COLORS[row][0]);
}

int CellController::StyleRow() { return std::clamp(GameOptions::cellsNum - 1, 0, NUM_STYLES - 1); }

void CellController::SetState(Puzzle::CellState st, bool force) {
    if (st == state && !force) return;
    state = st;
    // The notes bind to the same colour.
    textColor = ToQColor(DIGIT_COLORS[StyleRow()][StateIndex(st)]);
    emit stateShown();
}

void CellController::SetDigit(int digit, int noteMask) {
    if (digit == currDigit && noteMask == currNotes) return;
    currDigit = digit;
    currNotes = noteMask;
    text = digit > 0 ? QString::number(digit) : QString();
    emit digitShown();
    const int visible = digit <= 0 ? noteMask & ((1 << NUM_NOTES) - 1) : 0;
    if (visible != noteVisible) {
        noteVisible = visible;
        MakeNotesWhenShown();
        emit notesVisibleChanged();
    }
}

void CellController::MakeNotesWhenShown() {
    if (notes || !notesTemplate || (noteVisible == 0 && noteBackVisible == 0)) return;
    notes = Instantiate(notesTemplate, this);
}

void CellController::SetHighlight(Highlight hl, bool force) {
    if (hl == highlight && !force) return;
    highlight = hl;
    const int row = StyleRow();
    const std::vector<Color>& backs = DIGIT_BACKS[row];
    const bool digitColoured = IsDigitColoured(row);
    const Color& filledBack = backs[evenBack ? 2 : 1];

    if (hl != Highlight::Normal) {
        backColor = ToQColor(CELL_COLORS[row][static_cast<int>(hl)]);
    } else if (currDigit >= 1) {
        backColor = ToQColor(digitColoured ? backs[std::min(currDigit, 9)] : filledBack);
    } else {
        backColor = ToQColor(evenBack ? backs[0] : CELL_COLORS[row][0]);
    }

    // Note backgrounds follow the notes' visibility and keep their colour under a highlight,
    // but for the hint's mark, which they would cover.
    noteBackVisible = hl == Highlight::Hint ? 0 : noteVisible;
    for (int k = 0; k < NUM_NOTES; ++k) {
        if (noteBackVisible & (1 << k)) noteBackColors[k] = ToQColor(digitColoured ? backs[k + 1] : filledBack);
    }
    MakeNotesWhenShown();
    emit highlightShown();
}

QVariantList CellController::NoteBackColors() const {
    QVariantList colors;
    colors.reserve(NUM_NOTES);
    for (const QColor& c : noteBackColors) colors.append(c);
    return colors;
}

void CellController::Tapped() { SendUp("CellSelected", id); }

void CellController::PlaceInParent(QSizeF parentSize) {
    View::PlaceInParent(parentSize);
    QQuickItem* parent = parentItem();
    if (!IsRectDriven() || !parent) return;
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const auto snap = [ratio](QPointF p) {
        return QPointF(std::round(p.x() * ratio) / ratio, std::round(p.y() * ratio) / ratio);
    };
    const QPointF topLeft = parent->mapFromScene(snap(parent->mapToScene(position())));
    const QPointF bottomRight =
        parent->mapFromScene(snap(parent->mapToScene(position() + QPointF(width(), height()))));
    setPosition(topLeft);
    setSize(QSizeF(std::max(0.0, bottomRight.x() - topLeft.x()), std::max(0.0, bottomRight.y() - topLeft.y())));
}
