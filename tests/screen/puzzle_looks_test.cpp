// How the puzzle screen looks in the states a player meets, in each window shape and for both
// hands: the grid fits beside the strips, digits are large and clues stand apart from the
// player's digits. With NUMERELLA_SCREENSHOT_DIR=folder the screens are saved there as PNGs.
#include "puzzle_fixture.h"

#include "engine/sudoku_utils.h"
#include "model/game_options.h"
#include "progress/achievements.h"
#include "dialogs/ach_banner.h"
#include "dialogs/game_manager_controller.h"
#include "screen/cell_controller.h"
#include "screen/keypad_controller.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace {

using GameMode = GameManager::GameMode;

struct Shape {
    const char* name;
    QSize window;
    bool rightHanded;
};

const Shape SHAPES[] = {
    {"Portrait", {390, 844}, true},        {"Landscape", {844, 390}, true},     {"Tablet", {1280, 800}, true},
    {"LeftPortrait", {390, 844}, false},   {"LeftLandscape", {844, 390}, false},
};

enum class State { Fresh, InProgress, Paused, Solved };

struct LooksCase {
    Shape shape;
    State state;
};

const char* StateName(State s) {
    switch (s) {
        case State::Fresh: return "Fresh";
        case State::InProgress: return "InProgress";
        case State::Paused: return "Paused";
        case State::Solved: return "Solved";
    }
    return "";
}

std::string CaseName(const LooksCase& c) { return std::string(c.shape.name) + StateName(c.state); }

void PrintTo(const LooksCase& c, std::ostream* os) { *os << CaseName(c); }

class PuzzleLooks : public PuzzleScreenTest, public ::testing::WithParamInterface<LooksCase> {
public:
    // A Medium puzzle part-way through: digits of the player's, notes, a clash, a selected
    // cell with its groups, and a hint.
    void PlayAWhile() {
        const std::vector<int> empty = EmptyCells();
        for (size_t k = 0; k < empty.size(); k += 4) {
            TapCell(empty[k]);
            PressDigit(Current().solution[empty[k]]);
        }
        ToggleNoteMode();
        for (const size_t k : {1u, 5u, 9u}) {
            TapCell(empty[k]);
            for (const int d : {1, 4, 8}) PressDigit(d);
        }
        ToggleNoteMode();
        // A digit that clashes with a clue in its row.
        const int wrong = empty[2];
        for (int c = 0; c < 9; ++c) {
            const int peer = wrong / 9 * 9 + c;
            if (Current().cellStates[peer] == Puzzle::CellState::Clue) {
                TapCell(wrong);
                PressDigit(Current().cellValues[peer]);
                break;
            }
        }
        Current().hint = empty[7];
        TapCell(empty[10]);
    }

    void Solve() {
        for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
            if (Current().cellValues[cell] == Current().solution[cell]) continue;
            TapCell(cell);
            PressDigit(Current().solution[cell]);
        }
        EXPECT_TRUE(Current().solved);
        harness.Advance(4.0);
    }
};

TEST_P(PuzzleLooks, FitsAndReads) {
    const LooksCase& c = GetParam();
    harness.Resize(c.shape.window);
    GameOptions::rightHanded = c.shape.rightHanded;
    ASSERT_NE(Resume(Puzzle(int32_t{123456782})), nullptr);
    if (c.state != State::Fresh) PlayAWhile();
    if (c.state == State::Paused) {
        ASSERT_TRUE(harness.Tap("PauseButton"));
    }
    if (c.state == State::Solved) Solve();
    harness.Frame();

    // The grid: square, inside the window, clear of the strips.
    const auto windowRect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const QRectF window(QPointF(0, 0), QSizeF(c.shape.window));
    const QRectF board = windowRect(harness.Find("Board"));
    EXPECT_TRUE(window.contains(board));
    EXPECT_FALSE(board.intersects(windowRect(screen->Toolbar()).adjusted(1, 1, -1, -1)));
    EXPECT_FALSE(board.intersects(windowRect(screen->Keypad()).adjusted(1, 1, -1, -1)));

    // Cells at least 36 pixels and lined up on whole pixels; clues in another colour and weight
    // than the player's digits.
    const QRectF cell = windowRect(screen->CellView(0));
    EXPECT_GE(cell.width(), 36.0);
    EXPECT_NEAR(cell.x(), std::round(cell.x()), 0.01);
    EXPECT_NEAR(cell.width(), std::round(cell.width()), 0.01);
    if (c.state == State::InProgress) {
        int clue = 0, own = 0;
        while (Current().cellStates[clue] != Puzzle::CellState::Clue) ++clue;
        while (Current().cellStates[own] != Puzzle::CellState::Normal || Current().cellValues[own] == 0 ||
               Current().cellClashes[own]) {
            ++own;
        }
        EXPECT_NE(screen->CellView(clue)->TextColor(), screen->CellView(own)->TextColor());
        EXPECT_TRUE(screen->CellView(clue)->IsClue());
        EXPECT_FALSE(screen->CellView(own)->IsClue());
    }

    if (const QByteArray dir = qgetenv("NUMERELLA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        const QString file = QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString("puzzle-" + CaseName(c) + ".png"));
        EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
    }
}

std::vector<LooksCase> AllCases() {
    std::vector<LooksCase> cases;
    for (const Shape& shape : SHAPES) {
        for (const State state : {State::Fresh, State::InProgress, State::Paused, State::Solved}) cases.push_back({shape, state});
    }
    return cases;
}

// An achievement banner over the puzzle screen and an open dialog: it slides down into view,
// shows undimmed above the dialog's shade, and slides away again at the end of its time.
class PuzzleBanner : public PuzzleScreenTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(PuzzleBanner, SlidesInAboveDialogsAndOutAgain) {
    harness.Resize(GetParam().window);
    ASSERT_NE(Resume(Puzzle(int32_t{123456782})), nullptr);
    ASSERT_NE(GameManagerController::ShowMessage("Congratulations."), nullptr);
    ASSERT_TRUE(Achievements::Achieved(Achievements::AchType::Completes, 1000));
    harness.Frame();
    harness.Frame();
    QPointer<AchBanner> banner = harness.Window()->contentItem()->findChild<AchBanner*>();
    ASSERT_NE(banner, nullptr);
    EXPECT_LT(banner->Appear(), 0.5);

    harness.Advance(AchBanner::SLIDE_SECONDS + 0.05);
    EXPECT_DOUBLE_EQ(banner->Appear(), 1.0);
    // A spot on the card beside the name: the card's own colour, not darkened by the shade.
    QQuickItem* title = harness.Find("AchBannerTitle");
    ASSERT_NE(title, nullptr);
    const QRectF name = title->mapRectToScene(QRectF(QPointF(), title->size()));
    const QImage shot = harness.Grab();
    const qreal ratio = shot.devicePixelRatio();
    const QColor card = shot.pixelColor(QPoint(qRound((name.left() - 4) * ratio), qRound(name.top() * ratio + 2)));
    EXPECT_GT(card.lightnessF(), 0.9) << card.name().toStdString();
    if (const QByteArray dir = qgetenv("NUMERELLA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        const QString file = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("banner-%1.png").arg(GetParam().name));
        EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
    }

    harness.Advance(GameManagerController::BANNER_SECONDS - 2 * AchBanner::SLIDE_SECONDS);
    EXPECT_LT(banner->Appear(), 1.0);
    EXPECT_GT(banner->Appear(), 0.0);
    harness.Advance(AchBanner::SLIDE_SECONDS + 0.1);
    EXPECT_TRUE(banner.isNull());
}

// On a dark cell style the erase and note keys are as dark as the digit keys, with light icons;
// note mode still lights the note key up, and switching it off darkens it again.
class DarkKeypad : public PuzzleScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The colour drawn near the top of a key's face, above its label or icon.
    QColor FaceOnScreen(const char* key) {
        QQuickItem* item = harness.Find(key);
        EXPECT_NE(item, nullptr) << key;
        if (!item) return {};
        const QRectF r = item->mapRectToScene(QRectF(QPointF(), item->size()));
        const QImage shot = harness.Grab();
        const qreal ratio = shot.devicePixelRatio();
        return shot.pixelColor(QPoint(qRound(r.center().x() * ratio), qRound((r.top() + r.height() * 0.1) * ratio)));
    }
};

TEST_P(DarkKeypad, NightStyleDarkensTheEraseAndNoteKeys) {
    harness.Resize(GetParam().window);
    GameOptions::cellsNum = 11;  // Night
    ASSERT_NE(Resume(Puzzle(int32_t{123456782})), nullptr);
    harness.Frame();
    const QColor digit = FaceOnScreen("Key1");
    EXPECT_LT(digit.lightnessF(), 0.5) << digit.name().toStdString();
    for (const char* key : {"Key0", "Key10"}) {
        SCOPED_TRACE(key);
        const QColor face = FaceOnScreen(key);
        EXPECT_NEAR(face.lightnessF(), digit.lightnessF(), 0.03) << face.name().toStdString();
        EXPECT_TRUE(harness.Find(key)->property("darkFace").toBool()) << "dark icon on a dark key";
    }
    ASSERT_TRUE(harness.Tap("Key10"));
    harness.Frame();
    EXPECT_GT(FaceOnScreen("Key10").lightnessF(), 0.6) << "note mode on";
    ASSERT_TRUE(harness.Tap("Key10"));
    harness.Frame();
    EXPECT_NEAR(FaceOnScreen("Key10").lightnessF(), digit.lightnessF(), 0.03) << "note mode off";
    if (const QByteArray dir = qgetenv("NUMERELLA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        const QString file = QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("night-keys-%1.png").arg(GetParam().name));
        EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
    }
}

// A digit key's label is drawn, and drawn again at its note-mode size when note mode goes on and
// off: the rows of the key's middle that hold ink, measured on the window.
class KeyDigits : public PuzzleScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    int InkRows(const char* key) {
        QQuickItem* item = harness.Find(key);
        EXPECT_NE(item, nullptr) << key;
        if (!item) return 0;
        const QImage shot = harness.Grab();
        const qreal ratio = shot.devicePixelRatio();
        const QRect r = item->mapRectToScene(QRectF(QPointF(), item->size())).toAlignedRect();
        const QRect box(qRound(r.left() * ratio), qRound(r.top() * ratio), qRound(r.width() * ratio),
                        qRound(r.height() * ratio));
        const QColor face = shot.pixelColor(box.center().x(), box.top() + box.height() / 10);
        int rows = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            bool ink = false;
            for (int x = box.center().x() - box.width() / 5; x <= box.center().x() + box.width() / 5 && !ink; ++x) {
                ink = std::abs(shot.pixelColor(x, y).lightnessF() - face.lightnessF()) > 0.4;
            }
            rows += ink ? 1 : 0;
        }
        return rows;
    }
};

TEST_P(KeyDigits, AreDrawnAndRedrawnAtTheNoteModeSize) {
    harness.Resize(GetParam().window);
    ASSERT_NE(Resume(Puzzle(int32_t{123456782})), nullptr);
    harness.Frame();
    const int full = InkRows("Key1");
    EXPECT_GT(full, 10);
    ASSERT_TRUE(harness.Tap("Key10"));
    harness.Frame();
    const int noted = InkRows("Key1");
    EXPECT_GT(noted, 5);
    EXPECT_LT(noted, full * 0.8) << "note mode draws the digits smaller";
    ASSERT_TRUE(harness.Tap("Key10"));
    harness.Frame();
    EXPECT_EQ(InkRows("Key1"), full);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyDigits, ::testing::Values(SHAPES[0], SHAPES[1], SHAPES[2]),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, DarkKeypad, ::testing::Values(SHAPES[0], SHAPES[1], SHAPES[2]),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, PuzzleBanner, ::testing::Values(SHAPES[0], SHAPES[1], SHAPES[2]),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, PuzzleLooks, ::testing::ValuesIn(AllCases()),
                         [](const auto& paramInfo) { return CaseName(paramInfo.param); });

}  // namespace
