/*
 * Checks what a single sudoku cell shows: its background, text colour, digit and notes. The style
 * in GameOptions::cellsNum and the cell's evenBack choose the palette, while the state, digit and
 * highlight come in through three setters, which Show calls in a fixed order. The setters remember
 * what they last showed and skip repeated work, so a change of style appears only after a forced
 * call. The last test instead places a cell in a window and measures where its edges fall.
 */
#include "model/game_manager.h"
#include "model/game_options.h"
#include "screen/cell_controller.h"
#include "color_match.h"
#include "screen_stage.h"

#include <QSignalSpy>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using ::testing::ElementsAre;
using Highlight = CellController::Highlight;
using CellState = Puzzle::CellState;

namespace {

// Digit 1 is bit 0 and digit 9 is bit 8, so NoteBit(5) is 16. A digit of 0 would shift by -1,
// which is undefined.
constexpr int NoteBit(int digit) { return 1 << (digit - 1); }

class CellControllerTest : public ::testing::Test {
protected:
    // The style is process-wide and several tests change it. Resetting before and after also gives
    // tests that set no style the first one, whose colours they expect.
    CellControllerTest() { ProcessState::ResetAll(); }
    ~CellControllerTest() override { ProcessState::ResetAll(); }

    // Shows a cell as the puzzle screen does on a refresh with digits.
    static void Show(CellController& cell, CellState state, int digit, int notes, Highlight highlight) {
        // State and highlight are forced, so a changed style or shading is picked up even when the
        // values are the same as before. The highlight goes last, once the digit that the
        // background can depend on is in place.
        cell.SetState(state, true);
        cell.SetDigit(digit, notes);
        cell.SetHighlight(highlight, true);
    }
};

// What a cell shows for each style, box shading, digit, state and highlight.
TEST_F(CellControllerTest, ColoursFollowTheStyleTheBoxTheStateAndTheHighlight) {
    // style goes into GameOptions::cellsNum, digit 0 is an empty cell, and back and text are the
    // expected colours.
    struct Case {
        const char* what;
        int style;
        bool evenBack;
        CellState state;
        int digit;
        Highlight highlight;
        Rgb back;
        Rgb text;
    };
    // A highlight replaces the background whatever the shading or digit, while the text colour
    // still follows the state: a Classic clue in a highlighted group keeps its {0, 0, 0.4}.
    // Without a highlight, Classic looks only at the shading, Pastel and Vivid give a filled cell
    // its digit's colour in either kind of box, and Pink shades empty and filled cells separately.
    const Case cases[] = {
        {"Classic empty, unshaded box", 1, false, CellState::Normal, 0, Highlight::Normal, {1, 1, 1}, {0, 0, 0}},
        {"Classic empty, shaded box", 1, true, CellState::Normal, 0, Highlight::Normal, {0.8, 0.8, 0.8}, {0, 0, 0}},
        {"Classic player's digit, shaded", 1, true, CellState::Normal, 4, Highlight::Normal, {0.8, 0.8, 0.8}, {0, 0, 0}},
        {"Classic player's digit, unshaded", 1, false, CellState::Normal, 4, Highlight::Normal, {1, 1, 1}, {0, 0, 0}},
        {"Classic clue", 1, false, CellState::Clue, 7, Highlight::Normal, {1, 1, 1}, {0, 0, 0.4}},
        {"Classic revealed", 1, true, CellState::Reveal, 7, Highlight::Normal, {0.8, 0.8, 0.8}, {0.4, 0, 0.2}},
        {"Classic selected", 1, true, CellState::Normal, 0, Highlight::Selected, {0.2, 0.6, 1}, {0, 0, 0}},
        {"Classic group", 1, false, CellState::Clue, 3, Highlight::Group, {0.6, 0.8, 1}, {0, 0, 0.4}},
        {"Classic hint", 1, false, CellState::Normal, 0, Highlight::Hint, {0.4, 0.4, 1}, {0, 0, 0}},
        {"Classic clash", 1, true, CellState::Normal, 9, Highlight::Clash, {1, 0.2, 0.2}, {0, 0, 0}},
        {"Pastel empty, unshaded", 2, false, CellState::Normal, 0, Highlight::Normal, {0.1, 0.1, 0.1}, {0, 0, 0}},
        {"Pastel empty, shaded", 2, true, CellState::Normal, 0, Highlight::Normal, {0.2, 0.2, 0.2}, {0, 0, 0}},
        {"Pastel 5, unshaded", 2, false, CellState::Normal, 5, Highlight::Normal, {0.9, 0.6, 0.9}, {0, 0, 0}},
        {"Pastel 5, shaded", 2, true, CellState::Normal, 5, Highlight::Normal, {0.9, 0.6, 0.9}, {0, 0, 0}},
        {"Pastel clue 9", 2, true, CellState::Clue, 9, Highlight::Normal, {0.7, 0.6, 0.8}, {0.1, 0.1, 0.1}},
        {"Pastel revealed 1", 2, false, CellState::Reveal, 1, Highlight::Normal, {1, 0.8, 0.4}, {0.3, 0, 0.2}},
        {"Pastel hint", 2, false, CellState::Normal, 0, Highlight::Hint, {0.9, 0.9, 0.9}, {0, 0, 0}},
        {"Vivid empty, unshaded", 3, false, CellState::Normal, 0, Highlight::Normal, {0.6, 0.6, 0.6}, {0, 0, 0}},
        {"Vivid empty, shaded", 3, true, CellState::Normal, 0, Highlight::Normal, {0.4, 0.4, 0.4}, {0, 0, 0}},
        {"Vivid 6", 3, false, CellState::Clue, 6, Highlight::Normal, {0.3, 0.4, 1}, {0.1, 0.1, 0.1}},
        {"Vivid hint", 3, false, CellState::Normal, 0, Highlight::Hint, {0.2, 0.2, 0.2}, {0, 0, 0}},
        {"Pink empty, shaded", 4, true, CellState::Normal, 0, Highlight::Normal, {1, 0.9, 1}, {0, 0, 0}},
        {"Pink filled, unshaded", 4, false, CellState::Normal, 2, Highlight::Normal, {1, 0.7, 1}, {0, 0, 0}},
        {"Pink filled, shaded", 4, true, CellState::Clue, 2, Highlight::Normal, {1, 0.6, 1}, {0, 0, 0.4}},
        {"Pink hint", 4, false, CellState::Normal, 0, Highlight::Hint, {0.2, 1, 0.2}, {0, 0, 0}},
        {"Purple filled, shaded", 5, true, CellState::Normal, 8, Highlight::Normal, {0.7, 0.5, 1}, {0, 0, 0}},
        {"Purple selected", 5, false, CellState::Normal, 0, Highlight::Selected, {0.4, 1, 0}, {0, 0, 0}},
        {"Blue filled, unshaded", 6, false, CellState::Normal, 1, Highlight::Normal, {0.6, 0.8, 0.9}, {0, 0, 0}},
        {"Blue hint", 6, false, CellState::Normal, 0, Highlight::Hint, {0.6, 0.4, 0}, {0, 0, 0}},
        {"Amber filled, shaded", 7, true, CellState::Reveal, 3, Highlight::Normal, {1, 0.6, 0.1}, {0.4, 0, 0.2}},
        {"Amber hint", 7, false, CellState::Normal, 0, Highlight::Hint, {0.3, 0.5, 0.9}, {0, 0, 0}},
        {"Moss empty, shaded", 8, true, CellState::Normal, 0, Highlight::Normal, {0.8, 0.9, 0.8}, {0, 0, 0}},
        {"Moss hint", 8, false, CellState::Normal, 0, Highlight::Hint, {1, 1, 0}, {0, 0, 0}},
        {"Green filled, unshaded", 9, false, CellState::Normal, 5, Highlight::Normal, {0.8, 1, 0.3}, {0, 0, 0}},
        {"Green group", 9, false, CellState::Normal, 0, Highlight::Group, {1, 0.7, 1}, {0, 0, 0}},
        {"Yellow filled, shaded", 10, true, CellState::Normal, 5, Highlight::Normal, {1, 1, 0.4}, {0, 0, 0}},
        {"Yellow hint", 10, false, CellState::Normal, 0, Highlight::Hint, {0.6, 1, 0}, {0, 0, 0}},
        {"Night empty, unshaded", 11, false, CellState::Normal, 0, Highlight::Normal, {0.1, 0.1, 0.1}, {1, 1, 1}},
        {"Night filled, shaded", 11, true, CellState::Clue, 2, Highlight::Normal, {0.4, 0.4, 0.4}, {0.8, 1, 0.6}},
        {"Night revealed", 11, false, CellState::Reveal, 2, Highlight::Normal, {0.3, 0.3, 0.3}, {0.8, 0.6, 1}},
        {"Night selected", 11, false, CellState::Normal, 0, Highlight::Selected, {0, 0.5, 0}, {1, 1, 1}},
        {"Night clash", 11, false, CellState::Normal, 6, Highlight::Clash, {0.8, 0.2, 0.2}, {1, 1, 1}},
        {"Dawn empty, unshaded", 12, false, CellState::Normal, 0, Highlight::Normal, {0.1, 0.2, 0.3}, {1, 1, 1}},
        {"Dawn empty, shaded", 12, true, CellState::Normal, 0, Highlight::Normal, {0.2, 0.3, 0.4}, {1, 1, 1}},
        {"Dawn filled, unshaded", 12, false, CellState::Clue, 4, Highlight::Normal, {0.3, 0.4, 0.5}, {0.9, 0.8, 1}},
        {"Dawn revealed, group", 12, false, CellState::Reveal, 4, Highlight::Group, {0.3, 0, 0.3}, {0.7, 1, 0.7}},
        {"Dawn hint", 12, false, CellState::Normal, 0, Highlight::Hint, {0, 0, 0.6}, {1, 1, 1}},
        {"Dawn same digit", 12, false, CellState::Normal, 4, Highlight::Same, {0.6, 0, 0.6}, {1, 1, 1}},
        {"High contrast empty, shaded", 13, true, CellState::Normal, 0, Highlight::Normal, {1, 1, 1}, {0, 0, 0}},
        {"High contrast clue", 13, true, CellState::Clue, 3, Highlight::Normal, {1, 1, 1}, {0, 0, 0.45}},
        {"High contrast same digit", 13, false, CellState::Normal, 3, Highlight::Same, {0.6, 0.8, 1}, {0, 0, 0}},
        {"Colour-blind safe empty, shaded", 14, true, CellState::Normal, 0, Highlight::Normal, {0.9, 0.9, 0.9}, {0, 0, 0}},
        {"Colour-blind safe hint", 14, false, CellState::Normal, 0, Highlight::Hint, {0.05, 0.75, 0.6}, {0, 0, 0}},
        {"Colour-blind safe same digit", 14, false, CellState::Clue, 8, Highlight::Same, {1, 0.9, 0.45}, {0, 0.2, 0.5}},
        // A stored style outside 1-14 shows the first.
        {"style 0", 0, true, CellState::Normal, 0, Highlight::Normal, {0.8, 0.8, 0.8}, {0, 0, 0}},
        {"style 15", 15, true, CellState::Clue, 1, Highlight::Normal, {0.8, 0.8, 0.8}, {0, 0, 0.4}},
        {"style -3", -3, false, CellState::Normal, 0, Highlight::Hint, {0.4, 0.4, 1}, {0, 0, 0}},
        {"style 99", 99, true, CellState::Normal, 0, Highlight::Normal, {0.8, 0.8, 0.8}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The style and the shading must both be set before Show, because its calls pick the
        // colours from them.
        GameOptions::cellsNum = c.style;
        // A new cell for each case, so nothing remembered from the previous one can hide a missing
        // update.
        CellController cell;
        cell.evenBack = c.evenBack;
        Show(cell, c.state, c.digit, 0, c.highlight);
        EXPECT_TRUE(SameColor(cell.BackColor(), c.back));
        EXPECT_TRUE(SameColor(cell.TextColor(), c.text));
        // Digit 0 must give an empty text, not "0".
        EXPECT_EQ(cell.Text(), c.digit > 0 ? QString::number(c.digit) : QString());
        EXPECT_EQ(cell.IsClue(), c.state == CellState::Clue);
    }
}

TEST_F(CellControllerTest, NotesShowOnlyInEmptyCellsOnTheirOwnSmallBackgrounds) {
    GameOptions::cellsNum = 4;  // Pink: note backgrounds differ from the empty cell
    CellController cell;
    cell.evenBack = true;
    // Bits 1 and 6, so the mask is 2 + 64 = 66.
    const int notes = NoteBit(2) | NoteBit(7);

    Show(cell, CellState::Normal, 0, notes, Highlight::Normal);
    EXPECT_EQ(cell.NoteMask(), notes);
    EXPECT_EQ(cell.NoteBackMask(), notes);
    // The colour list is indexed by digit minus 1, so note 2 is at 1 and note 7 at 6. The colour
    // is Pink's shaded filled one, not the {1, 0.9, 1} of the empty cell around it.
    EXPECT_TRUE(SameColor(cell.NoteBackColors()[1].value<QColor>(), {1, 0.6, 1}));
    EXPECT_TRUE(SameColor(cell.NoteBackColors()[6].value<QColor>(), {1, 0.6, 1}));
    EXPECT_EQ(cell.Text(), QString());

    // A digit hides the notes, although the mask is kept; erasing it brings them back.
    Show(cell, CellState::Normal, 5, notes, Highlight::Normal);
    // Both masks report what is visible, not what is stored, so they drop to 0 as soon as the cell
    // has a digit.
    EXPECT_EQ(cell.NoteMask(), 0);
    EXPECT_EQ(cell.NoteBackMask(), 0);
    EXPECT_EQ(cell.Text(), "5");
    Show(cell, CellState::Normal, 0, notes, Highlight::Normal);
    EXPECT_EQ(cell.NoteMask(), notes);

    // Note backgrounds keep their colour under a highlight; notes take the digit colour.
    Show(cell, CellState::Normal, 0, notes, Highlight::Selected);
    EXPECT_TRUE(SameColor(cell.BackColor(), {0.2, 0.7, 0.9}));
    EXPECT_EQ(cell.NoteBackMask(), notes);
    EXPECT_TRUE(SameColor(cell.NoteBackColors()[6].value<QColor>(), {1, 0.6, 1}));
    EXPECT_TRUE(SameColor(cell.TextColor(), {0, 0, 0}));

    // In an unshaded box the notes sit on the unshaded filled-cell colour.
    cell.evenBack = false;
    // Changing evenBack needs a forced call to take effect. SetHighlight alone has to refresh the
    // note backgrounds too, here from {1, 0.6, 1} to {1, 0.7, 1}, as neither state nor digit is
    // set again.
    cell.SetHighlight(Highlight::Normal, true);
    EXPECT_TRUE(SameColor(cell.NoteBackColors()[1].value<QColor>(), {1, 0.7, 1}));
}

TEST_F(CellControllerTest, DigitColouredStylesGiveEachNoteItsDigitsColour) {
    // Pastel, where the background of a filled cell depends on its digit.
    GameOptions::cellsNum = 2;
    CellController cell;
    Show(cell, CellState::Normal, 5, 0, Highlight::Normal);
    EXPECT_TRUE(SameColor(cell.BackColor(), {0.9, 0.6, 0.9}));
    // Emptied, the same cell shows its note 5 on the same colour; note 1 on its own.
    Show(cell, CellState::Normal, 0, NoteBit(5) | NoteBit(1), Highlight::Normal);
    // The cell behind the notes takes the empty colour of an unshaded box, which is what a new
    // cell has until evenBack is set.
    EXPECT_TRUE(SameColor(cell.BackColor(), {0.1, 0.1, 0.1}));
    EXPECT_TRUE(SameColor(cell.NoteBackColors()[4].value<QColor>(), {0.9, 0.6, 0.9}));
    EXPECT_TRUE(SameColor(cell.NoteBackColors()[0].value<QColor>(), {1, 0.8, 0.4}));
    // Only the nine note bits count.
    cell.SetDigit(0, NoteBit(5) | (1 << 9));
    // The mask passed in is 16 + 512 = 528. Bit 9 belongs to no digit and is dropped, which leaves
    // 16.
    EXPECT_EQ(cell.NoteMask(), NoteBit(5));
}

// A setter given what is already shown does no work unless forced: after a change of style an
// unforced refresh keeps the old colours, a forced one recolours.
TEST_F(CellControllerTest, SettersSkipWorkWhenNothingChangedUnlessForced) {
    CellController cell;
    // Shown before the spies are attached, so the signals of this first display are not counted.
    // No style has been set, so the colours are Classic's.
    Show(cell, CellState::Clue, 3, 0, Highlight::Group);
    QSignalSpy states(&cell, &CellController::stateShown);
    QSignalSpy digits(&cell, &CellController::digitShown);
    QSignalSpy highlights(&cell, &CellController::highlightShown);
    QSignalSpy notes(&cell, &CellController::notesVisibleChanged);

    // Changing the option tells the cell nothing; the new style waits until a setter does some
    // work.
    GameOptions::cellsNum = 11;
    cell.SetState(CellState::Clue, false);
    cell.SetDigit(3, 0);
    cell.SetHighlight(Highlight::Group, false);
    // Counts cannot be negative, so a sum of 0 proves that each of the four signals stayed silent.
    EXPECT_EQ(states.count() + digits.count() + highlights.count() + notes.count(), 0);
    EXPECT_TRUE(SameColor(cell.TextColor(), {0, 0, 0.4}));
    EXPECT_TRUE(SameColor(cell.BackColor(), {0.6, 0.8, 1}));

    // The same values again, now forced: each call signals once and recolours, from Classic's clue
    // and group colours to Night's.
    cell.SetState(CellState::Clue, true);
    cell.SetHighlight(Highlight::Group, true);
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(highlights.count(), 1);
    EXPECT_TRUE(SameColor(cell.TextColor(), {0.8, 1, 0.6}));
    EXPECT_TRUE(SameColor(cell.BackColor(), {0, 0.3, 0}));

    // A new digit with hidden notes either way leaves the notes' visibility alone.
    cell.SetDigit(4, NoteBit(1));
    // This is the first digit signal since the spies were attached; the earlier SetDigit(3, 0)
    // repeated what was shown and sent none.
    EXPECT_EQ(digits.count(), 1);
    EXPECT_EQ(notes.count(), 0);
    EXPECT_EQ(cell.currDigit, 4);
    // The note is remembered although digit 4 hides it, so it can appear once the digit is erased.
    EXPECT_EQ(cell.currNotes, NoteBit(1));
}

TEST_F(CellControllerTest, StartsWithNothingShown) {
    CellController cell;
    // Unset differs from every state the other tests show, so the first SetState is never mistaken
    // for a repeat.
    EXPECT_EQ(cell.state, CellState::Unset);
    EXPECT_EQ(cell.highlight, Highlight::Normal);
    EXPECT_EQ(cell.currDigit, 0);
    EXPECT_EQ(cell.currNotes, 0);
    // The first refresh of an empty cell therefore only sets its state and digit colour.
    cell.SetState(CellState::Normal, false);
    // The call was not forced, so it worked only because the cell began as Unset. Had it begun as
    // Normal, the call would have been skipped and the digit colour never chosen.
    EXPECT_EQ(cell.state, CellState::Normal);
}

// The stage is a member, so each test gets a window of its own, which goes away with the fixture.
class CellViewTest : public ::testing::Test {
protected:
    ScreenStage stage;
};

// Cells placed by fractions of their parent still start and end on whole pixels of the window,
// so that the lines between them stay sharp at any scale.
TEST_F(CellViewTest, CellEdgesLandOnWholePixels) {
    // Different widths and heights, so that the same fractions fall on different parts of a pixel
    // each time.
    for (QSize size : {QSize(390, 844), QSize(1280, 800), QSize(411, 731)}) {
        SCOPED_TRACE(size.width());
        // The window is resized before the cell is made, so the cell is laid out at this size from
        // the start.
        stage.harness.Resize(size);
        auto* cell = stage.MakeAs<CellController>("Cell");
        ASSERT_NE(cell, nullptr);
        // Fractions picked to miss whole pixels: at a width of 390 the left edge would be at
        // 48.126 and the right at 87.243 without rounding.
        cell->SetAnchors(QPointF(0.1234, 0.3777), QPointF(0.2237, 0.4781));
        const QRectF r = ScreenStage::WindowRect(cell);
        // The tolerance allows only for floating-point error in the conversion to window
        // coordinates; an edge left unrounded would miss by far more.
        for (double edge : {r.left(), r.top(), r.right(), r.bottom()}) EXPECT_NEAR(edge, std::round(edge), 1e-6);
        // A cell collapsed to nothing could also have whole edges and pass the check above. The
        // narrowest one here should be about 39 pixels wide.
        EXPECT_GT(r.width(), 10.0);
        // The stage outlives the loop pass, so the cell is removed here and the next size is
        // measured with a new one.
        View::Destroy(cell);
    }
}

}  // namespace
