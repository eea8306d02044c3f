#pragma once

#include "platform/view.h"

#include "model/color.h"
#include "model/puzzle.h"

#include <QColor>
#include <QQmlComponent>
#include <QVariantList>

#include <array>
#include <vector>

// One cell of the grid: its background, its digit and nine small notes with their own small
// backgrounds, coloured by the cells style. Also the home of the twelve styles' colour tables.
//
// The template binds to the properties; the setters return at once when nothing changed (and
// they are not forced), so a refresh of the 81 cells only redoes what differs.
class CellController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backColor READ BackColor NOTIFY highlightShown)
    Q_PROPERTY(QString text READ Text NOTIFY digitShown)
    Q_PROPERTY(QColor textColor READ TextColor NOTIFY stateShown)
    Q_PROPERTY(bool clue READ IsClue NOTIFY stateShown)
    // Bit k set: note k (digit k + 1) is visible.
    Q_PROPERTY(int noteMask READ NoteMask NOTIFY notesVisibleChanged)
    // Bit k set: the small background of note k is visible; noteBackColors holds the nine colours.
    Q_PROPERTY(int noteBackMask READ NoteBackMask NOTIFY highlightShown)
    Q_PROPERTY(QVariantList noteBackColors READ NoteBackColors NOTIFY highlightShown)
    // The nine notes with their backgrounds, made the first time the cell shows a note: most
    // cells never do, and a grid makes 81 cells each time the puzzle screen opens.
    Q_PROPERTY(QQmlComponent* notesTemplate MEMBER notesTemplate)

public:
    enum class Highlight : int { Normal = 0, Selected = 1, Group = 2, Hint = 3, Clash = 4, Check = 5 };
    Q_ENUM(Highlight)

    static constexpr int NUM_STYLES = 12;
    static constexpr int NUM_HIGHLIGHTS = 6;
    static constexpr int NUM_NOTES = 9;

    // Cell background by style and highlight (Normal: an empty cell in an unshaded box).
    static const std::array<std::array<Color, NUM_HIGHLIGHTS>, NUM_STYLES> CELL_COLORS;
    // Digit colour by style and cell state (index state - 1: Normal, Clue, Reveal).
    static const std::array<std::array<Color, 3>, NUM_STYLES> DIGIT_COLORS;
    // Backgrounds of empty shaded cells, of filled cells and of notes. Three-tone rows: [0] empty
    // cell in a shaded box, [1] filled cell or note in an unshaded box, [2] the same in a shaded
    // box. Digit-coloured rows (more than 9 entries): [0] empty cell in a shaded box, [d] cell
    // holding digit d and note d, in any box.
    static const std::array<std::vector<Color>, NUM_STYLES> DIGIT_BACKS;

    explicit CellController(QQuickItem* parent = nullptr);

    // Cell index 0-80 (0-8 in the settings preview).
    int id = 0;
    // The cell lies in a shaded box.
    bool evenBack = false;
    // What was shown last.
    Puzzle::CellState state = Puzzle::CellState::Unset;
    Highlight highlight = Highlight::Normal;
    int currDigit = 0;
    int currNotes = 0;

    void SetState(Puzzle::CellState st, bool force);
    void SetDigit(int digit, int noteMask);
    void SetHighlight(Highlight hl, bool force);

    // Bound to a tap on the cell: sends "CellSelected" with the cell's id.
    Q_INVOKABLE void Tapped();

    // The table row of the current cells style; a stored style outside 1-12 falls back to the
    // nearest one.
    static int StyleRow();
    static bool IsDigitColoured(int styleRow) { return DIGIT_BACKS[styleRow].size() > 9; }
    static QColor ToQColor(const Color& c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }

    QColor BackColor() const { return backColor; }
    QString Text() const { return text; }
    QColor TextColor() const { return textColor; }
    bool IsClue() const { return state == Puzzle::CellState::Clue; }
    int NoteMask() const { return noteVisible; }
    int NoteBackMask() const { return noteBackVisible; }
    QVariantList NoteBackColors() const;

signals:
    void stateShown();
    void digitShown();
    void highlightShown();
    void notesVisibleChanged();

protected:
    // Lines the cell's edges up with the display's pixels so the grid stays crisp at any scale.
    void PlaceInParent(QSizeF parentSize) override;

private:
    // Makes the notes view once notes or their backgrounds are to be shown.
    void MakeNotesWhenShown();

    QQmlComponent* notesTemplate = nullptr;
    QQuickItem* notes = nullptr;
    QColor backColor;
    QString text;
    QColor textColor;
    int noteVisible = 0;
    int noteBackVisible = 0;
    std::array<QColor, NUM_NOTES> noteBackColors;
};
