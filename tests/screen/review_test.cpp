// The solve review after a win: opened from the question of another puzzle, paged by taps,
// arrow keys and swipes, closed by its button or the back key, and changing nothing stored.
// With NUMERELLA_SCREENSHOT_DIR=folder it saves its pages in each window shape as PNG files.
#include "puzzle_fixture.h"

#include "model/game_options.h"
#include "model/last_solved.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "progress/statistics.h"
#include "dialogs/review_controller.h"
#include "dialogs/message_box_controller.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using GameMode = GameManager::GameMode;

// A numbered Master puzzle whose path has hidden singles (step 3 in row 9), locked candidates
// (step 17, the 6 of column 5 kept to box 2) and a guess (step 18, the hardest), 55 steps.
constexpr int32_t SEED = 999999999;

std::map<std::string, std::string> StoreContents() {
    std::map<std::string, std::string> all;
    PreferenceStore& store = PreferenceStore::Instance();
    for (const std::string& key : store.Keys())
        all[key] = store.GetString(key, "") + "|" + std::to_string(store.GetInt(key, -7));
    return all;
}

double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Review : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
public:
    Review() : PuzzleScreenTest(GetParam()) {}

    // Plays the puzzle to its last digit (one cell revealed by a hint, 12:34 on the clock), says
    // OK to the congratulation and returns once the question of another puzzle shows.
    void WinAndWaitForTheQuestion() {
        Puzzle almost{SEED};
        almost.secs = 754;
        almost.started = true;
        int last = -1;
        bool revealed = false;
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
            if (almost.cellValues[i] != 0) continue;
            if (last < 0) {
                last = i;
                continue;
            }
            almost.cellValues[i] = almost.solution[i];
            if (!revealed) {
                almost.cellStates[i] = Puzzle::CellState::Reveal;
                revealed = true;
            }
        }
        ASSERT_NE(Resume(almost, GameMode::Plain), nullptr);
        GameOptions::winAnim = false;
        ASSERT_TRUE(TapCell(last));
        PressDigit(almost.solution[last]);
        ASSERT_TRUE(Current().solved);
        harness.Advance(1.0);
        ASSERT_EQ(MessageText(), "Congratulations.\n\nPuzzle successfully solved.");
        Answer(2);  // OK
        harness.Advance(1.05);
        ASSERT_EQ(MessageText(), "Do you wish to do\nanother master puzzle?");
    }

    ReviewController* Shown() const { return screen ? screen->Review() : nullptr; }
    QString Title() const { return harness.Text("ReviewTitle"); }
    QColor CellFace(int cell) const { return harness.Color(QStringLiteral("ReviewCell%1").arg(cell)); }

    // Drags across the grid's middle row by a third of its width; left when `toNext`.
    void Swipe(bool toNext) {
        QQuickItem* grid = harness.Find("ReviewGrid");
        ASSERT_NE(grid, nullptr);
        const QPointF mid = grid->mapToScene(QPointF(grid->width() / 2, grid->height() / 2));
        const QPoint from = mid.toPoint();
        const QPoint to = (mid + QPointF((toNext ? -1 : 1) * grid->width() / 3, 0)).toPoint();
        QTest::mousePress(harness.Window(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(harness.Window(), from + (to - from) * i / 4);
        QTest::mouseRelease(harness.Window(), Qt::LeftButton, Qt::NoModifier, to);
        harness.Frame();
    }

    // Every digit and candidate drawn on the grid stands out from its cell's face.
    void ExpectLegible() {
        for (int cell = 0; cell < 81; ++cell) {
            QQuickItem* face = harness.Find(QStringLiteral("ReviewCell%1").arg(cell));
            ASSERT_NE(face, nullptr);
            for (const char* part : {"Digit", "Mark"}) {
                auto* text = face->findChild<QQuickItem*>(part);
                ASSERT_NE(text, nullptr);
                if (!text->isVisible()) continue;
                const QColor ink = text->property("color").value<QColor>();
                const QColor back = face->property("color").value<QColor>();
                EXPECT_GE(Contrast(ink, back), 4.5) << "cell " << cell << " " << part << " "
                                                    << ink.name().toStdString() << " on " << back.name().toStdString();
            }
        }
    }

    void Save(const char* page) {
        if (Shown()) ExpectLegible();
        const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        // Past the achievement banners of the win, which slide over everything for a while.
        harness.Advance(8.0);
        const QSize s = GetParam();
        EXPECT_TRUE(harness.SaveScreenshot(QStringLiteral("%1/review_%2_%3x%4.png").arg(dir, page).arg(s.width()).arg(s.height())));
    }
};

TEST_P(Review, PagesThroughThePathByTapKeysAndSwipesAndChangesNothingStored) {
    WinAndWaitForTheQuestion();
    // The win keeps what the statistics' review needs.
    const auto last = LastSolved::Load(static_cast<int32_t>(GameMode::Plain));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(SudokuUtils::Pack(last->givens), SudokuUtils::Pack(Puzzle(SEED).cellValues));
    EXPECT_EQ(last->secs, 754);
    EXPECT_EQ(last->hints, 1);
    ASSERT_EQ(Message()->Button2Text(), "Review");
    Save("question");
    const auto stored = StoreContents();
    const Statistics::Stats stats = Statistics::GetStats(Current());

    ASSERT_TRUE(harness.Tap("Button2"));
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Message(), nullptr) << "the question goes while the review shows";
    EXPECT_EQ(Title(), "Review: Master puzzle");
    EXPECT_EQ(harness.Text("ReviewText"),
              "Solved in 55 steps: 42 naked singles, 11 hidden singles and 1 locked candidates step.\n"
              "Guesses needed: 1. The hardest is step 18, a guess.\nYour time: 12:34, hints: 1.");
    EXPECT_FALSE(harness.Tap("ReviewBack")) << "nothing before the summary";
    Save("summary");

    // Next by a tap, then by the arrow key: step 3, the hidden single of row 9, cell r9c2.
    ASSERT_TRUE(harness.Tap("ReviewNext"));
    EXPECT_EQ(Title(), "Step 1 of 55: Naked single");
    harness.PressKey(Qt::Key_Right);
    harness.PressKey(Qt::Key_Right);
    EXPECT_EQ(Title(), "Step 3 of 55: Hidden single");
    EXPECT_EQ(harness.Text("ReviewDetail"), "row 9, column 2: 3, its one place in row 9");
    EXPECT_EQ(harness.Text("ReviewText"),
              "One of the possible numbers is not allowed anywhere else in the row.");
    const int placed = 8 * 9 + 1;
    EXPECT_EQ(CellFace(placed), QColor("#ffc53d"));
    EXPECT_EQ(CellFace(8 * 9 + 5), QColor("#d6e4ff")) << "the row is marked";
    EXPECT_EQ(CellFace(7 * 9 + 5), QColor("#fbfaff")) << "outside the row";
    Save("hidden_single");
    harness.PressKey(Qt::Key_Left);
    EXPECT_EQ(Title(), "Step 2 of 55: Naked single");
    Swipe(true);
    EXPECT_EQ(Title(), "Step 3 of 55: Hidden single");
    Swipe(false);
    EXPECT_EQ(Title(), "Step 2 of 55: Naked single");

    // The hardest step is the guess; one back is the locked candidates it followed.
    ASSERT_TRUE(harness.Tap("ReviewHardest"));
    EXPECT_EQ(Title(), "Step 18 of 55: Guess");
    EXPECT_EQ(harness.Text("ReviewDetail"), "row 1, column 5: 1 or 6; the solution's branch takes 6");
    EXPECT_EQ(CellFace(4), QColor("#ff8fb8"));
    EXPECT_FALSE(harness.Tap("ReviewHardest")) << "already there";
    Save("guess");
    ASSERT_TRUE(harness.Tap("ReviewBack"));
    EXPECT_EQ(Title(), "Step 17 of 55: Locked candidates");
    EXPECT_EQ(harness.Text("ReviewDetail"), "6 in column 5 lies in box 2: 3 candidates removed");
    for (const int cell : {5, 14, 23}) EXPECT_EQ(CellFace(cell), QColor("#ffd2cc")) << cell;
    Save("locked");

    // Keys meant for the puzzle do nothing below; the back key closes the review and the
    // question comes back at once.
    const int values = Current().cellValues[0];
    harness.PressKey(Qt::Key_Delete);
    EXPECT_EQ(Current().cellValues[0], values);
    harness.PressKey(Qt::Key_Escape);
    harness.Settle();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle");
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), "Do you wish to do\nanother master puzzle?");

    // Again, closed by its button this time.
    ASSERT_TRUE(harness.Tap("Button2"));
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Title(), "Review: Master puzzle") << "each review starts at the summary";
    ASSERT_TRUE(harness.Tap("ReviewClose"));
    harness.Settle();
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_NE(Message(), nullptr);

    EXPECT_EQ(StoreContents(), stored);
    const Statistics::Stats after = Statistics::GetStats(Current());
    EXPECT_EQ(after.numSolves, stats.numSolves);
    EXPECT_EQ(after.totalTime, stats.totalTime);
    EXPECT_EQ(after.latestTime, stats.latestTime);
    Answer(3);  // No
    EXPECT_TRUE(Current().solved);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Review,
                         ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
