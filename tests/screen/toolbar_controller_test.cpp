/*
 * Drives the toolbar's QML templates in an offscreen game and checks which tool a press picks and
 * what the buttons and the assist counter show. One fixture runs over four layouts, each in its
 * own window size, and compares zones computed from the pivot with ToolAt and with real taps noted
 * by the stage's recorder. The other uses a single portrait toolbar and sets static fields of
 * GameOptions and GameManager before asking the toolbar to refresh. Those fields are process-wide,
 * so each test relies on the stage resetting them.
 */
#include "model/game_manager.h"
#include "model/game_options.h"
#include "screen/toolbar_controller.h"
#include "color_match.h"
#include "screen_stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using ::testing::ElementsAre;
using GameMode = GameManager::GameMode;
using Tool = ToolbarController::Tool;

namespace {

// Listed in zone order from the pivot's edge, so tapping them in turn must give the codes 0 to 4.
const char* const TOOL_NAMES[] = {"ToolUndo", "ToolClear", "ToolAssist", "ToolSettings", "ToolExit"};

// The name does double duty: it picks the QML template to make and becomes the suffix of the
// test's name.
struct Layout {
    const char* name;
    QSize window;
};

class ToolbarLayoutTest : public ::testing::TestWithParam<Layout> {
protected:
    ToolbarLayoutTest() : stage(GetParam().window) { toolbar = stage.MakeAs<ToolbarController>(GetParam().name); }

    ScreenStage stage;
    ToolbarController* toolbar = nullptr;
};

// The toolbar is cut into five equal zones from its pivot's edge; a press at the far end still
// lands in the last zone. The tools' pictures sit in the zones they stand for.
TEST_P(ToolbarLayoutTest, PressesPickTheToolOfTheirZone) {
    ASSERT_NE(toolbar, nullptr);
    const double w = toolbar->width(), h = toolbar->height();
    // The longer side is the one cut into zones, so this picks the axis for everything below.
    const bool tall = h > w;
    const QPointF pivot = toolbar->Pivot();
    // The point at `t` (0-1) along the toolbar from its pivot's edge, in item coordinates.
    const auto along = [&](double t) {
        // Item y grows downwards while the pivot's y is taken to grow upwards, so the two axes
        // test the pivot in opposite senses. On a tall toolbar 800 high with pivot y at 1, t =
        // 0.25 gives y = 200; with pivot y at 0 it gives 600.
        if (tall) return QPointF(w / 2, pivot.y() >= 0.5 ? t * h : (1 - t) * h);
        return QPointF(pivot.x() >= 0.5 ? (1 - t) * w : t * w, h / 2);
    };
    // Zones are 0.2 wide, so 0.19 and 0.21 lie on either side of the first border. At 1.0 a plain
    // division gives 1.0 / 0.2 = 5, one past the last index, and the answer must still be Exit.
    const std::pair<double, Tool> cases[] = {
        {0.0, Tool::Undo},      {0.19, Tool::Undo},     {0.21, Tool::Clear}, {0.5, Tool::Assist},
        {0.61, Tool::Settings}, {0.81, Tool::Exit},     {1.0, Tool::Exit},
    };
    for (const auto& [t, tool] : cases) {
        SCOPED_TRACE(t);
        EXPECT_EQ(toolbar->ToolAt(along(t)), tool);
    }
    // Across the short side it makes no difference.
    const QPointF corner = tall ? QPointF(0, along(0.5).y()) : QPointF(along(0.5).x(), h);
    EXPECT_EQ(toolbar->ToolAt(corner), Tool::Assist);

    for (const char* name : TOOL_NAMES) ASSERT_TRUE(stage.harness.Tap(name)) << name;
    EXPECT_THAT(stage.recorder->calls, ElementsAre("ToolClicked(0)", "ToolClicked(1)", "ToolClicked(2)",
                                                   "ToolClicked(3)", "ToolClicked(4)"));
    // With the last tap released no tool is held, which reads as -1.
    EXPECT_EQ(toolbar->PressedTool(), -1);
    EXPECT_TRUE(stage.harness.Warnings().empty());
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, ToolbarLayoutTest,
                         ::testing::Values(Layout{"ToolbarRightLand", QSize(844, 390)},
                                           Layout{"ToolbarLeftLand", QSize(1280, 800)},
                                           Layout{"ToolbarRightPort", QSize(390, 844)},
                                           Layout{"ToolbarLeftPort", QSize(800, 1280)}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class ToolbarTest : public ::testing::Test {
protected:
    ToolbarTest() { toolbar = stage.MakeAs<ToolbarController>("ToolbarRightPort"); }

    ScreenStage stage;
    ToolbarController* toolbar = nullptr;
};

// The first argument of UpdateButtons governs Undo and the second Clear. A tool that can't be used
// gets its "_off" picture and a grey label, while TextColor keeps the table's colour whatever the
// two flags are.
TEST_F(ToolbarTest, UndoAndClearShowWhetherTheyCanBeUsed) {
    GameOptions::tableNum = 7;  // white table: dark blue labels
    toolbar->UpdateButtons(true, false);
    stage.harness.Settle();
    EXPECT_EQ(toolbar->UndoImage(), QUrl("qrc:/assets/puzzle/undo.svg"));
    EXPECT_EQ(toolbar->ClearImage(), QUrl("qrc:/assets/puzzle/clear_off.svg"));
    EXPECT_TRUE(SameColor(toolbar->UndoTextColor(), {0, 0, 0.4}));
    EXPECT_TRUE(SameColor(toolbar->ClearTextColor(), {0.5, 0.5, 0.5}));
    EXPECT_TRUE(SameColor(toolbar->TextColor(), {0, 0, 0.4}));
    // Reads the labels in the scene itself, which proves that the QML follows the controller's
    // properties; the Settle above comes before this for that reason.
    EXPECT_TRUE(SameColor(stage.harness.Color("ClearText"), {0.5, 0.5, 0.5}));
    EXPECT_TRUE(SameColor(stage.harness.Color("ExitText"), {0, 0, 0.4}));

    GameOptions::tableNum = 12;  // metal: orange labels
    toolbar->UpdateButtons(false, true);
    EXPECT_EQ(toolbar->UndoImage(), QUrl("qrc:/assets/puzzle/undo_off.svg"));
    EXPECT_EQ(toolbar->ClearImage(), QUrl("qrc:/assets/puzzle/clear.svg"));
    EXPECT_TRUE(SameColor(toolbar->UndoTextColor(), {0.5, 0.5, 0.5}));
    EXPECT_TRUE(SameColor(toolbar->ClearTextColor(), {1, 0.6, 0}));
    EXPECT_TRUE(SameColor(toolbar->TextColor(), {1, 0.6, 0}));
}

TEST_F(ToolbarTest, TheAssistToolCountsHintPointsOrSolveTickets) {
    struct Case {
        bool edit;
        bool solveOnly;
        GameMode mode;
        int32_t hints;
        int32_t tickets;
        const char* shown;  // after the previous case's "7"
    };
    // 999 is the largest count written out, and 1000 already reads "Lots". Tickets replace hint
    // points when solveOnly is set and the mode is Solver: the Daily row with solveOnly still
    // shows its 50 points. The Custom row in edit mode must leave the text alone, so the earlier
    // "7" remains.
    const Case cases[] = {
        {false, false, GameMode::Plain, 999, 3, "999"},
        {false, false, GameMode::Plain, 1000, 3, "Lots"},
        {false, false, GameMode::Daily, 0, 3, "0"},
        {false, true, GameMode::Solver, 50, 3, "3"},
        {false, true, GameMode::Daily, 50, 3, "50"},
        {true, true, GameMode::Solver, 50, 12345, "Lots"},
        {true, false, GameMode::Custom, 50, 3, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Puts a known "7" on the tool first, so a call that changes nothing can be told from one
        // that writes. The mode is left from the previous case, even Solver, because with
        // solveOnly off the hint points are shown anyway.
        GameManager::editMode = false;
        GameManager::solveOnly = false;
        GameManager::hintPoints = 7;
        toolbar->ShowHintPoints();
        GameManager::editMode = c.edit;
        GameManager::solveOnly = c.solveOnly;
        GameManager::mode = c.mode;
        GameManager::hintPoints = c.hints;
        GameManager::solveTickets = c.tickets;
        toolbar->ShowHintPoints();
        EXPECT_EQ(toolbar->HintText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(stage.harness.Text("HintText"), QString::fromUtf8(c.shown));
    }

    GameManager::editMode = false;
    GameManager::solveTickets = 1000;
    toolbar->ShowSolveTickets();
    EXPECT_EQ(toolbar->HintText(), "Lots");
    // Had the count been written it would read 4, so the old "Lots" shows that this call left the
    // text alone in edit mode.
    GameManager::editMode = true;
    GameManager::solveTickets = 4;
    toolbar->ShowSolveTickets();
    EXPECT_EQ(toolbar->HintText(), "Lots");
}

// The label matters as well as the picture: "Solve" keeps the count beside the tool, while "Save"
// empties and hides it.
TEST_F(ToolbarTest, TheAssistToolTakesAnotherPictureAndLabel) {
    GameManager::hintPoints = 12;
    toolbar->ShowHintPoints();
    EXPECT_EQ(toolbar->AssistImage(), QUrl("qrc:/assets/puzzle/hint.svg"));

    toolbar->SetAssistSprite(QUrl("qrc:/assets/puzzle/solve.svg"), "Solve");
    EXPECT_EQ(toolbar->AssistImage(), QUrl("qrc:/assets/puzzle/solve.svg"));
    EXPECT_EQ(toolbar->AssistText(), "Solve");
    EXPECT_EQ(toolbar->HintText(), "12");

    toolbar->SetAssistSprite(QUrl("qrc:/assets/puzzle/save.svg"), "Save");
    EXPECT_EQ(toolbar->AssistImage(), QUrl("qrc:/assets/puzzle/save.svg"));
    EXPECT_EQ(stage.harness.Text("AssistText"), "Save");
    EXPECT_EQ(toolbar->HintText(), "");
    EXPECT_FALSE(stage.harness.Find("HintText")->isVisible());

    toolbar->ShowHintPoints();
    // An empty URL stands for the tool's own hint picture, so callers can go back to it without
    // knowing its path.
    toolbar->SetAssistSprite(QUrl(), "Hint");
    EXPECT_EQ(toolbar->AssistImage(), QUrl("qrc:/assets/puzzle/hint.svg"));
    EXPECT_EQ(toolbar->AssistText(), "Hint");
    EXPECT_EQ(toolbar->HintText(), "12");
}

}  // namespace
