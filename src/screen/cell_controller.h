#pragma once

#include "platform/view.h"

#include "model/color.h"
#include "model/puzzle.h"

#include <QColor>
#include <QQmlComponent>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <vector>

// One cell of the grid: its background, its digit and nine small notes with their own small
// backgrounds, coloured by the cells style. Also the home of the styles' colour tables.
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
    Q_PROPERTY(QColor noteColor READ NoteColor NOTIFY stateShown)
    // The option of large notes: a cell with up to four notes shows only those, larger.
    Q_PROPERTY(bool largeNotes READ LargeNotes NOTIFY stateShown)
    Q_PROPERTY(int noteCount READ NoteCount NOTIFY notesVisibleChanged)
    // A frame in the style's line colour around a clashing cell, on styles that mark clashes by
    // more than their colour.
    Q_PROPERTY(bool clashFramed READ ClashFramed NOTIFY marksShown)
    // Told only when it changes: a border's colour redraws its Rectangle even when set to the
    // colour it has.
    Q_PROPERTY(QColor lineColor READ LineColor NOTIFY lineColorChanged)
    // What a screen reader says of the cell: its place, what it holds and how it is marked.
    // (The place is known once the screen has set the id, before the cell is first shown.)
    Q_PROPERTY(int row READ Row NOTIFY stateShown)
    Q_PROPERTY(int column READ Column NOTIFY stateShown)
    Q_PROPERTY(int digit READ Digit NOTIFY digitShown)
    Q_PROPERTY(bool revealed READ IsRevealed NOTIFY stateShown)
    Q_PROPERTY(QString noteDigits READ NoteDigits NOTIFY notesVisibleChanged)
    Q_PROPERTY(bool clashes READ Clashes NOTIFY marksShown)
    Q_PROPERTY(bool hinted READ Hinted NOTIFY marksShown)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY highlightShown)
    // All of that in words: "Row 4, column 7, 5, given", "Row 4, column 7, empty, notes 2 5 8",
    // then whether it clashes and whether the hint marks it. Told only when the words change:
    // a refresh of the 81 cells mostly changes none.
    Q_PROPERTY(QString spokenName READ SpokenName NOTIFY spokenNameChanged)

public:
    // Same: a cell holding the digit the player asked to see. Check: the cell the board check
    // marks.
    enum class Highlight : int { Normal = 0, Selected = 1, Group = 2, Hint = 3, Clash = 4, Same = 5, Check = 6 };
    Q_ENUM(Highlight)

    // Twelve styles, then "High contrast" (13) and "Colour-blind safe" (14).
    static constexpr int NUM_STYLES = 14;
    static constexpr int HIGH_CONTRAST = 13;
    static constexpr int COLOUR_BLIND_SAFE = 14;
    static constexpr int NUM_HIGHLIGHTS = 7;
    static constexpr int NUM_NOTES = 9;

    // Cell background by style and highlight (Normal: an empty cell in an unshaded box).
    static const std::array<std::array<Color, NUM_HIGHLIGHTS>, NUM_STYLES> CELL_COLORS;
    // Digit colour by style and cell state (index state - 1: Normal, Clue, Reveal).
    static const std::array<std::array<Color, 3>, NUM_STYLES> DIGIT_COLORS;
    // Colour of the notes by style.
    static const std::array<Color, NUM_STYLES> NOTE_COLORS;
    // The board's lines between cells and boxes by style (the board shows through the gaps).
    static const std::array<Color, NUM_STYLES> LINE_COLORS;
    // Styles that frame a clashing cell.
    static const std::array<bool, NUM_STYLES> CLASH_FRAMED;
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
    // What the screen reader and the clash frame tell: the cell clashes (and clashes are shown),
    // the hint points at it.
    void SetMarks(bool clash, bool hint);

    // Bound to a tap on the cell: sends "CellSelected" with the cell's id.
    Q_INVOKABLE void Tapped();

    // The table row of the current cells style; a stored style outside 1-14 shows style 1.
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
    QColor NoteColor() const { return noteColor; }
    bool LargeNotes() const { return largeNotes; }
    int NoteCount() const;
    QColor LineColor() const { return lineColor; }
    bool ClashFramed() const { return clashFramed; }
    int Row() const { return id / 9 + 1; }
    int Column() const { return id % 9 + 1; }
    int Digit() const { return currDigit; }
    bool IsRevealed() const { return state == Puzzle::CellState::Reveal; }
    // The visible notes' digits, a space between two ("2 5 8"), empty for none.
    QString NoteDigits() const;
    bool Clashes() const { return clash; }
    bool Hinted() const { return hint; }
    bool IsSelected() const { return highlight == Highlight::Selected; }
    QString SpokenName() const { return spokenName; }

signals:
    void stateShown();
    void digitShown();
    void highlightShown();
    void notesVisibleChanged();
    void marksShown();
    void lineColorChanged();
    void spokenNameChanged();

protected:
    // Lines the cell's edges up with the display's pixels so the grid stays crisp at any scale.
    void PlaceInParent(QSizeF parentSize) override;

private:
    // Makes the notes view once notes or their backgrounds are to be shown.
    void MakeNotesWhenShown();
    // Words the spoken name anew when what it tells has changed.
    void SpeakWhenChanged();

    QQmlComponent* notesTemplate = nullptr;
    QQuickItem* notes = nullptr;
    QColor backColor;
    QString text;
    QColor textColor;
    QColor noteColor;
    QColor lineColor;
    bool largeNotes = false;
    bool clash = false;
    bool hint = false;
    bool clashFramed = false;
    int noteVisible = 0;
    int noteBackVisible = 0;
    std::array<QColor, NUM_NOTES> noteBackColors;
    // The id the cell's place was last told for (row and column).
    int toldId = -1;
    QString spokenName;
    // What the spoken name was worded from; -1 before the first wording.
    int64_t spokenKey = -1;
};
