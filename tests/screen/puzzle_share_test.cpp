#include "puzzle_fixture.h"

#include "harness/looks_checks.h"
#include "model/puzzle_code.h"
#include "platform/scene.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/qr_view.h"
#include "dialogs/share_panel_controller.h"
#include "dialogs/sheet_printer.h"

#include "../platform/temp_folder.h"
#include "support/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What zbarimg reads from the PNG at `file` (its raw text, without the line end).
std::string ReadQr(const std::string& file) {
    std::string out = ShellOut("zbarimg --quiet --raw '" + file + "' 2>/dev/null");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// The puzzle screen in each window shape with a numbered puzzle, and its share panel.
class PuzzleShareTest : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
protected:
    PuzzleShareTest() : PuzzleScreenTest(GetParam()) {
        SheetPrinter::folderOverride = QString::fromStdString(folder.Path().string());
        SheetPrinter::openWithViewer = false;
    }
    ~PuzzleShareTest() override {
        SheetPrinter::folderOverride.clear();
        SheetPrinter::openWithViewer = true;
    }

    // Taps the puzzle's name, in whichever keypad layout is shown.
    bool TapPuzzleName() { return harness.Tap("PuzzleIdTapPort") || harness.Tap("PuzzleIdTapLand"); }
    SharePanelController* Panel() const { return harness.FindAs<SharePanelController>("SharePanel"); }

    TempFolder folder;
};

TEST_P(PuzzleShareTest, TappingThePuzzlesNameSharesItsCodeLineAndQr) {
    ASSERT_NE(Resume(Puzzle(int32_t{123457})), nullptr);
    const Grid givens = PuzzleCode::GivensOf(Current(), false);
    const std::string code = PuzzleCode::Encode(givens);
    ASSERT_TRUE(TapPuzzleName());
    harness.Settle();
    QPointer<SharePanelController> panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(harness.Text("ShareHeading").toStdString(), "Puzzle #123457 \u00b7 Medium");
    EXPECT_EQ(harness.Text("ShareCode").toStdString(), code);
    EXPECT_EQ(harness.Text("ShareLine").toStdString(), SudokuUtils::Pack(givens));
    // Its buttons lie inside the window with room for their labels.
    for (const char* name : {"ShareCopyCode", "ShareCopyLine", "SharePrint", "ShareClose"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = harness.Find(name);
        ASSERT_NE(button, nullptr);
        const QRectF rect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_TRUE(QRectF(0, 0, GetParam().width(), GetParam().height()).contains(rect));
        EXPECT_LE(button->implicitWidth(), button->width() + 0.5);
        EXPECT_GE(button->height(), 48);
    }

    // The QR code on screen reads back as the link carrying the code.
    const std::string shot = (folder.Path() / "share.png").string();
    ASSERT_TRUE(harness.SaveScreenshot(QString::fromStdString(shot)));
    EXPECT_EQ(ReadQr(shot), std::string(PuzzleCode::LINK_PREFIX) + code);
    SaveLooks(harness, "share-panel", GetParam());

    ASSERT_TRUE(harness.Tap("ShareCopyCode"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);
    EXPECT_EQ(harness.Text("ShareNote").toStdString(), "Code copied");
    ASSERT_TRUE(harness.Tap("ShareCopyLine"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), SudokuUtils::Pack(givens));

    // The clock stands still while the panel shows.
    const int32_t secs = Current().secs;
    harness.Advance(3.0);
    EXPECT_EQ(Current().secs, secs);

    ASSERT_TRUE(harness.Tap("ShareClose"));
    harness.Settle();
    EXPECT_FALSE(panel);
    harness.Advance(3.0);
    EXPECT_GT(Current().secs, secs);
    // The back key closes it too.
    ASSERT_TRUE(TapPuzzleName());
    harness.Settle();
    panel = Panel();
    ASSERT_TRUE(panel);
    harness.PressKey(Qt::Key_Escape);
    harness.Settle();
    EXPECT_FALSE(panel);
    EXPECT_EQ(harness.ActiveScene()->SceneName().toStdString(), "Puzzle");

    // Print writes a sheet of this puzzle, says where, and its QR code reads back as the code.
    ASSERT_TRUE(TapPuzzleName());
    harness.Settle();
    ASSERT_TRUE(harness.Tap("SharePrint"));
    harness.Settle();
    const std::string pdf = (folder.Path() / "numerella-puzzle-123457.pdf").string();
    EXPECT_EQ(MessageText().toStdString(), "Sheet written to\n" + pdf);
    ASSERT_EQ(std::system(("pdftoppm -r 150 -png -f 1 -l 1 '" + pdf + "' '" + (folder.Path() / "page").string() +
                           "'").c_str()),
              0);
    EXPECT_EQ(ReadQr((folder.Path() / "page-1.png").string()), std::string(PuzzleCode::LINK_PREFIX) + code);
    EXPECT_NE(ShellOut("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos) << "puzzle and solution";
}

INSTANTIATE_TEST_SUITE_P(Windows, PuzzleShareTest,
                         ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

// The QR image the game renders reads back as its text, for the shortest and longest codes.
TEST(QrImage, ReadsBackAsItsText) {
    TempFolder folder;
    Grid full{};
    for (int c = 0; c < 81; ++c) full[c] = (c * 3 + c / 9 + c / 27) % 9 + 1;
    for (const Grid& g : {Grid{}, full}) {
        const std::string link = std::string(PuzzleCode::LINK_PREFIX) + PuzzleCode::Encode(g);
        const QImage image = QrView::Render(QString::fromStdString(link), 4);
        ASSERT_FALSE(image.isNull());
        const std::string file = (folder.Path() / "qr.png").string();
        ASSERT_TRUE(image.save(QString::fromStdString(file)));
        EXPECT_EQ(ReadQr(file), link);
    }
}

}  // namespace
