/*
 * Works out what one grid cell shows (background, digit, notes, clash frame and spoken
 * description) from style tables and a few setters. StyleRow picks the table row for the current
 * style, and each setter computes new values, stores them and then emits signals for the groups
 * that changed. SetHighlight reads the digit and visible notes that SetDigit stored, so it belongs
 * after SetDigit in a refresh. The constructor, SetState, SetDigit and SetMarks end in
 * SpeakWhenChanged, which rewords the description if needed. The tables share one row order, so a
 * new style needs a row at the same index in all of them.
 */
#include "cell_controller.h"

#include "model/game_options.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
constexpr Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }
// Shared by the ten styles with red clashes on lighter boards; the two dark styles use the dimmer
// DARK_CLASH.
constexpr Color RED_CLASH = Rgb(1, 0.2f, 0.2f);
constexpr Color DARK_CLASH = Rgb(0.8f, 0.2f, 0.2f);
// The cell the board check marks: orange beside the red of clashes, teal on the orange style.
constexpr Color ORANGE_CHECK = Rgb(1, 0.55f, 0);
// The Amber row fills cells in shaded boxes with (1, 0.6, 0.1), which ORANGE_CHECK at (1, 0.55, 0)
// would hardly stand out from.
constexpr Color TEAL_CHECK = Rgb(0, 0.75f, 0.75f);
// A dimmer orange for the Night and Dawn rows, whose empty cells are nearly black.
constexpr Color DARK_CHECK = Rgb(0.6f, 0.32f, 0);
constexpr Color WHITE = Rgb(1, 1, 1);
constexpr Color BLACK = Rgb(0, 0, 0);
// The board colour the twelve first styles show between their cells.
constexpr Color BOARD_LINES = {0x1d / 255.0f, 0x21 / 255.0f, 0x47 / 255.0f, 1.0f};

// Entry order follows StateIndex: the player's digit, a clue, a revealed digit.
constexpr std::array<Color, 3> LIGHT_DIGITS = {Rgb(0, 0, 0), Rgb(0, 0, 0.4f), Rgb(0.4f, 0, 0.2f)};
constexpr std::array<Color, 3> GREY_DIGITS = {Rgb(0, 0, 0), Rgb(0.1f, 0.1f, 0.1f), Rgb(0.3f, 0, 0.2f)};

// The clamp keeps the index inside a three-entry row of DIGIT_COLORS: state values 0 and 1 both
// give 0, 2 gives 1, and 3 or more gives 2.
int StateIndex(Puzzle::CellState st) {
    // Unset shows like a player's digit; anything past Reveal like a revealed one.
    return std::clamp(static_cast<int>(st) - 1, 0, 2);
}
}  // namespace

// clang-format off
//
// The twelve first styles show a cell holding the digit asked for (Same) like the selected one.
const std::array<std::array<Color, CellController::NUM_HIGHLIGHTS>, CellController::NUM_STYLES>
    CellController::CELL_COLORS = {{
    //  Normal                 Selected                Group                   Hint                    Clash        Same         Check
    {{WHITE,                  Rgb(0.2f, 0.6f, 1),     Rgb(0.6f, 0.8f, 1),     Rgb(0.4f, 0.4f, 1),     RED_CLASH,   Rgb(0.2f, 0.6f, 1), ORANGE_CHECK}},   // Classic
    {{Rgb(0.1f, 0.1f, 0.1f),  WHITE,                  Rgb(0.6f, 0.6f, 0.6f),  Rgb(0.9f, 0.9f, 0.9f),  RED_CLASH,   WHITE, ORANGE_CHECK}},                // Pastel
    {{Rgb(0.6f, 0.6f, 0.6f),  WHITE,                  Rgb(0.8f, 0.8f, 0.8f),  Rgb(0.2f, 0.2f, 0.2f),  RED_CLASH,   WHITE, ORANGE_CHECK}},                // Vivid
    {{WHITE,                  Rgb(0.2f, 0.7f, 0.9f),  Rgb(0.6f, 0.9f, 1),     Rgb(0.2f, 1, 0.2f),     RED_CLASH,   Rgb(0.2f, 0.7f, 0.9f), ORANGE_CHECK}}, // Pink
    {{WHITE,                  Rgb(0.4f, 1, 0),        Rgb(0.8f, 1, 0.3f),     Rgb(0.2f, 0.7f, 0.9f),  RED_CLASH,   Rgb(0.4f, 1, 0), ORANGE_CHECK}},      // Purple
    {{WHITE,                  Rgb(1, 1, 0),           Rgb(1, 1, 0.6f),        Rgb(0.6f, 0.4f, 0),     RED_CLASH,   Rgb(1, 1, 0), ORANGE_CHECK}},         // Blue
    {{WHITE,                  Rgb(0.4f, 1, 0),        Rgb(0.8f, 1, 0.3f),     Rgb(0.3f, 0.5f, 0.9f),  RED_CLASH,   Rgb(0.4f, 1, 0), TEAL_CHECK}},      // Amber
    {{WHITE,                  Rgb(0.6f, 0.4f, 1),     Rgb(0.8f, 0.6f, 1),     Rgb(1, 1, 0),           RED_CLASH,   Rgb(0.6f, 0.4f, 1), ORANGE_CHECK}},   // Moss
    {{WHITE,                  Rgb(0.8f, 0.5f, 0.8f),  Rgb(1, 0.7f, 1),        Rgb(0.6f, 0.2f, 0.8f),  RED_CLASH,   Rgb(0.8f, 0.5f, 0.8f), ORANGE_CHECK}}, // Green
    {{WHITE,                  Rgb(0.6f, 0.4f, 1),     Rgb(0.8f, 0.6f, 1),     Rgb(0.6f, 1, 0),        RED_CLASH,   Rgb(0.6f, 0.4f, 1), ORANGE_CHECK}},   // Yellow
    {{Rgb(0.1f, 0.1f, 0.1f),  Rgb(0, 0.5f, 0),        Rgb(0, 0.3f, 0),        Rgb(0.4f, 0.4f, 0.8f),  DARK_CLASH,  Rgb(0, 0.5f, 0), DARK_CHECK}},      // Night
    {{Rgb(0.1f, 0.2f, 0.3f),  Rgb(0.6f, 0, 0.6f),     Rgb(0.3f, 0, 0.3f),     Rgb(0, 0, 0.6f),        DARK_CLASH,  Rgb(0.6f, 0, 0.6f), DARK_CHECK}},   // Dawn
    // High contrast: black on white, light tints for the highlights.
    {{WHITE,                  Rgb(1, 0.8f, 0.1f),     Rgb(0.88f, 0.88f, 0.88f), Rgb(0.45f, 0.85f, 0.45f), Rgb(1, 0.62f, 0.62f), Rgb(0.6f, 0.8f, 1), Rgb(0.8f, 0.65f, 1)}},
    // Colour-blind safe: the highlights differ in lightness and along the blue-yellow axis,
    // which protanopes and deuteranopes still see.
    {{WHITE,                  Rgb(0.3f, 0.7f, 1),     Rgb(0.8f, 0.85f, 0.95f), Rgb(0.05f, 0.75f, 0.6f), Rgb(1, 0.5f, 0.3f), Rgb(1, 0.9f, 0.45f), Rgb(0.78f, 0.66f, 1)}},
}};

// Rows 10 and 11 start with white because their cells are dark; the other rows put black or
// near-black digits on lighter fills.
const std::array<std::array<Color, 3>, CellController::NUM_STYLES> CellController::DIGIT_COLORS = {{
    LIGHT_DIGITS,
    GREY_DIGITS,
    GREY_DIGITS,
    LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS, LIGHT_DIGITS,
    {{WHITE, Rgb(0.8f, 1, 0.6f), Rgb(0.8f, 0.6f, 1)}},
    {{WHITE, Rgb(0.9f, 0.8f, 1), Rgb(0.7f, 1, 0.7f)}},
    {{BLACK, Rgb(0, 0, 0.45f), Rgb(0.5f, 0, 0.2f)}},
    {{BLACK, Rgb(0, 0.2f, 0.5f), Rgb(0.4f, 0.15f, 0)}},
}};

// The twelve first styles colour the notes like the player's digits.
const std::array<Color, CellController::NUM_STYLES> CellController::NOTE_COLORS = {{
    LIGHT_DIGITS[0], GREY_DIGITS[0], GREY_DIGITS[0], LIGHT_DIGITS[0], LIGHT_DIGITS[0], LIGHT_DIGITS[0],
    LIGHT_DIGITS[0], LIGHT_DIGITS[0], LIGHT_DIGITS[0], LIGHT_DIGITS[0], WHITE, WHITE,
    BLACK, Rgb(0.3f, 0.3f, 0.3f),
}};

const std::array<Color, CellController::NUM_STYLES> CellController::LINE_COLORS = {{
    BOARD_LINES, BOARD_LINES, BOARD_LINES, BOARD_LINES, BOARD_LINES, BOARD_LINES,
    BOARD_LINES, BOARD_LINES, BOARD_LINES, BOARD_LINES, BOARD_LINES, BOARD_LINES,
    BLACK, Rgb(0.1f, 0.1f, 0.15f),
}};

// Indexed by table row, so the two true entries are rows 12 and 13, that is styles 13 and 14.
const std::array<bool, CellController::NUM_STYLES> CellController::CLASH_FRAMED = {{
    false, false, false, false, false, false, false, false, false, false, false, false,
    true, true,
}};

// The row length selects the scheme in SetHighlight. A three-tone row is read up to index 2 and a
// row of more than nine entries up to index 9, so a row must have at least three entries, and
// adding tones past nine would switch it to colouring by digit.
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
    // High contrast: no shaded boxes, the heavy lines between boxes part them.
    {WHITE, WHITE, WHITE},
    {Rgb(0.9f, 0.9f, 0.9f), WHITE, Rgb(0.9f, 0.9f, 0.9f)},
}};
// clang-format on

CellController::CellController(QQuickItem* parent) : View(parent) {
    // The fields are filled directly, as an empty cell with a normal highlight and a player's
    // digit colour, so bindings find valid colours before the first setter call. clashFramed needs
    // no lookup because clash starts false.
    const int row = StyleRow();
    backColor = ToQColor(CELL_COLORS[row][0]);
    textColor = ToQColor(DIGIT_COLORS[row][0]);
    noteColor = ToQColor(NOTE_COLORS[row]);
    lineColor = ToQColor(LINE_COLORS[row]);
    largeNotes = GameOptions::largeNotes;
    // spokenKey starts at -1 because the key of an empty, unmarked cell with id 0 is itself 0;
    // starting at 0 would skip this first wording.
    SpeakWhenChanged();
}

// The stored number counts from 1 and the rows from 0: 14 gives row 13, while 0 or 15 falls back
// to row 0. The option is read on every call, so nothing here is cached across a style change.
int CellController::StyleRow() {
    const int num = GameOptions::cellsNum;
    return num >= 1 && num <= NUM_STYLES ? num - 1 : 0;
}

void CellController::SetState(Puzzle::CellState st, bool force) {
    // A new style, a new notes option or a new id does not get past this check by itself; with an
    // unchanged state the caller must pass force for them to take effect.
    if (st == state && !force) return;
    // Worked out again even when forced, but told only as far as it changed: every telling
    // re-evaluates the cell's bindings, and a kept cell mostly shows the same again.
    const int row = StyleRow();
    const QColor digitColor = ToQColor(DIGIT_COLORS[row][StateIndex(st)]);
    const QColor notesColor = ToQColor(NOTE_COLORS[row]);
    const QColor lines = ToQColor(LINE_COLORS[row]);
    const bool large = GameOptions::largeNotes;
    // Uses the clash mark kept from the last SetMarks, so a forced call after a style change adds
    // or drops the frame without new marks.
    const bool framed = clash && CLASH_FRAMED[row];
    // The id counts here because the row and column properties are notified through stateShown.
    const bool stateChanged =
        st != state || digitColor != textColor || notesColor != noteColor || large != largeNotes || id != toldId;
    const bool framedChanged = framed != clashFramed;
    const bool linesChanged = lines != lineColor;
    // All fields are stored before the first signal, since a binding run by one signal may read
    // properties that belong to another.
    state = st;
    textColor = digitColor;
    noteColor = notesColor;
    lineColor = lines;
    largeNotes = large;
    clashFramed = framed;
    toldId = id;
    if (stateChanged) emit stateShown();
    if (framedChanged) emit marksShown();
    if (linesChanged) emit lineColorChanged();
    SpeakWhenChanged();
}

void CellController::SetMarks(bool clashes, bool hinted) {
    // The frame is compared along with the marks: a cell that stays clashing while the style goes
    // from 1 to 13 has equal marks but now needs a frame.
    const bool framed = clashes && CLASH_FRAMED[StyleRow()];
    if (clashes == clash && hinted == hint && framed == clashFramed) return;
    clash = clashes;
    hint = hinted;
    clashFramed = framed;
    emit marksShown();
    SpeakWhenChanged();
}

// std::popcount accepts only unsigned types, hence the cast.
int CellController::NoteCount() const { return std::popcount(static_cast<unsigned>(noteVisible)); }

// Bit k stands for digit k + 1, so mask 146 (bits 1, 4 and 7) gives "2 5 8" in rising order.
QString CellController::NoteDigits() const {
    QStringList digits;
    for (int k = 0; k < NUM_NOTES; ++k) {
        if (noteVisible & (1 << k)) digits.append(QString::number(k + 1));
    }
    return digits.join(QLatin1Char(' '));
}

// The background is not recomputed here although it depends on the digit and notes. SetHighlight
// must follow, with force if the highlight itself stays the same.
void CellController::SetDigit(int digit, int noteMask) {
    if (digit == currDigit && noteMask == currNotes) return;
    currDigit = digit;
    currNotes = noteMask;
    text = digit > 0 ? QString::number(digit) : QString();
    emit digitShown();
    // A digit hides the notes, while currNotes still keeps the mask as passed. Bits above the
    // ninth are dropped so that counts, loops and the spoken key see only real notes.
    const int visible = digit <= 0 ? noteMask & ((1 << NUM_NOTES) - 1) : 0;
    if (visible != noteVisible) {
        noteVisible = visible;
        // Runs after noteVisible is stored, because it tests that field, and before the signal, so
        // the view exists when the change is told.
        MakeNotesWhenShown();
        emit notesVisibleChanged();
    }
    SpeakWhenChanged();
}

void CellController::SpeakWhenChanged() {
    // The words come from the place, the digit and how it came, the notes and the two marks.
    const int how = currDigit <= 0 ? 0 : IsClue() ? 1 : IsRevealed() ? 2 : 3;
    // Packs everything the words depend on into separate bit fields: marks in bits 0-1, notes in
    // 2-10, origin in 14-15, digit in 16-19, id from 20 up. The digit is clamped to four bits so
    // it cannot spill into the id. Comparing one number avoids building translated strings for
    // each unchanged cell.
    const int64_t key = (int64_t{id} << 20) | (int64_t{std::clamp(currDigit, 0, 15)} << 16) | (how << 14) |
                        (int64_t{noteVisible} << 2) | (clash ? 2 : 0) | (hint ? 1 : 0);
    if (key == spokenKey) return;
    spokenKey = key;
    QString what;
    if (currDigit > 0) {
        // A digit that is neither given nor revealed is the player's own and is spoken as the bare
        // number.
        what = how == 1   ? QCoreApplication::translate("Cell", "%1, given").arg(currDigit)
               : how == 2 ? QCoreApplication::translate("Cell", "%1, revealed").arg(currDigit)
                          : QString::number(currDigit);
    } else if (noteVisible != 0) {
        what = QCoreApplication::translate("Cell", "empty, notes %1").arg(NoteDigits());
    } else {
        what = QCoreApplication::translate("Cell", "empty");
    }
    QString name = QCoreApplication::translate("Cell", "Row %1, column %2").arg(Row()).arg(Column()) +
                   QStringLiteral(", ") + what;
    if (clash) name += QStringLiteral(", ") + QCoreApplication::translate("Cell", "clashes");
    if (hint) name += QStringLiteral(", ") + QCoreApplication::translate("Cell", "marked by the hint");
    // The key only decides whether to word the name again; the signal depends on the words
    // themselves.
    if (name == spokenName) return;
    spokenName = name;
    emit spokenNameChanged();
}

void CellController::MakeNotesWhenShown() {
    // At most one view is made per cell, and it is kept when the notes disappear again. Without a
    // template nothing happens, and a later call can still make it.
    if (notes || !notesTemplate || (noteVisible == 0 && noteBackVisible == 0)) return;
    notes = Instantiate(notesTemplate, this);
}

// Picks the background in order of precedence: a highlight's own colour, then the fill for a
// digit, then the empty cell's colour. In style 4, a 7 in a shaded box gets backs[2]; in the
// digit-coloured style 2 it gets backs[7] in any box.
void CellController::SetHighlight(Highlight hl, bool force) {
    if (hl == highlight && !force) return;
    const int row = StyleRow();
    const std::vector<Color>& backs = DIGIT_BACKS[row];
    const bool digitColoured = IsDigitColoured(row);
    const Color& filledBack = backs[evenBack ? 2 : 1];

    QColor back;
    if (hl != Highlight::Normal) {
        back = ToQColor(CELL_COLORS[row][static_cast<int>(hl)]);
    } else if (currDigit >= 1) {
        // The cap at 9 keeps a larger digit from reading past the end of a ten-entry row.
        back = ToQColor(digitColoured ? backs[std::min(currDigit, 9)] : filledBack);
    } else {
        back = ToQColor(evenBack ? backs[0] : CELL_COLORS[row][0]);
    }

    // Note backgrounds follow the notes' visibility and keep their colour under a highlight,
    // but for the hint's mark, which they would cover.
    const int backsVisible = hl == Highlight::Hint ? 0 : noteVisible;
    // Starts from the colours already held, so hidden notes keep their old entry and do not count
    // as a change.
    std::array<QColor, NUM_NOTES> noteBacks = noteBackColors;
    for (int k = 0; k < NUM_NOTES; ++k) {
        // The offset of one skips backs[0], the empty cell's tone; note index 4 is digit 5 and
        // takes backs[5].
        if (backsVisible & (1 << k)) noteBacks[k] = ToQColor(digitColoured ? backs[k + 1] : filledBack);
    }
    // Told only when something changed, as in SetState.
    const bool changed =
        hl != highlight || back != backColor || backsVisible != noteBackVisible || noteBacks != noteBackColors;
    highlight = hl;
    backColor = back;
    noteBackVisible = backsVisible;
    noteBackColors = noteBacks;
    // Must come after noteBackVisible is stored, since the test for making the view reads it.
    MakeNotesWhenShown();
    if (changed) emit highlightShown();
}

// The list has one entry per note, shown or not. A note never shown yet holds an invalid default
// QColor, so readers should go by the background mask.
QVariantList CellController::NoteBackColors() const {
    QVariantList colors;
    colors.reserve(NUM_NOTES);
    for (const QColor& c : noteBackColors) colors.append(c);
    return colors;
}

// Only reports the tap; the cell's own highlight stays as it is until SetHighlight is called.
void CellController::Tapped() { SendUp("CellSelected", id); }

void CellController::PlaceInParent(QSizeF parentSize) {
    QQuickItem* parent = parentItem();
    // Snapping needs a rectangle to place and a parent to map through; otherwise the base class
    // does the placement.
    if (!IsRectDriven() || !parent) {
        View::PlaceInParent(parentSize);
        return;
    }
    // Placed once, snapped: each change of the cell's size lays out its texts anew.
    const QRectF r = Rect().Place(parentSize);
    // Before the cell is in a window there is no pixel ratio to ask for, so one pixel per unit is
    // assumed.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounds in device pixels and converts back: at ratio 1.5, 10.4 becomes 15.6, rounds to 16 and
    // returns as about 10.67.
    const auto snap = [ratio](QPointF p) {
        return QPointF(std::round(p.x() * ratio) / ratio, std::round(p.y() * ratio) / ratio);
    };
    // Rounding happens in scene coordinates because the parent may itself lie at a fractional
    // position or be scaled; rounding local coordinates would then miss the pixel grid.
    const QPointF topLeft = parent->mapFromScene(snap(parent->mapToScene(r.topLeft())));
    // Both corners are snapped rather than the size, so equal edges of neighbouring cells land on
    // the same pixel. At ratio 1, edges 33.4 and 66.8 become 33 and 67, a width of 34, where
    // rounding the width alone would give 33. A negative size collapses to the top left corner.
    const QPointF bottomRight = parent->mapFromScene(snap(parent->mapToScene(
        r.topLeft() + QPointF(std::max(0.0, r.width()), std::max(0.0, r.height())))));
    setPosition(topLeft);
    // Clamped once more because the corners have since been rounded and mapped back, which can
    // leave a difference below zero.
    setSize(QSizeF(std::max(0.0, bottomRight.x() - topLeft.x()), std::max(0.0, bottomRight.y() - topLeft.y())));
}
