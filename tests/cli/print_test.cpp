/*
 * Runs the built command-line program through the shell to print PDF sheets, then examines them
 * with outside tools: pdfinfo for the page count and size, pdftoppm to turn pages into pictures,
 * and zbarimg to read the QR codes in them. The fixture gives each test an empty folder and
 * removes it afterwards. The tools must be installed, or the checks fail.
 */
#include "support/shell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("numerella-print-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Builds the command text and leaves running it to Shell. The offscreen platform lets Qt work
    // without a display. Paths inside args must be quoted by the caller.
    std::string Cli(const std::string& args) const {
        return std::string("QT_QPA_PLATFORM=offscreen '") + NUMERELLA_CLI_PATH + "' " + args + " 2>/dev/null";
    }
    fs::path dir;
};

// Every puzzle printed carries a QR code that reads back, from the page as printed, as the
// link of its code; the sheet has the pages the layout calls for.
TEST_F(PrintTest, EveryPrintedQrCodeReadsBackAsItsPuzzlesCode) {
    const fs::path pdf = dir / "sheet.pdf";
    const ShellRun print = Shell(Cli("print --level Hard --count 7 --per-page 6 --solutions -o '" + pdf.string() + "'"));
    ASSERT_EQ(print.status, 0) << print.out;
    std::set<std::string> printed;
    std::istringstream lines(print.out);
    // Extraction splits at blanks and line ends alike, so the loop relies on three words a line.
    for (std::string seed, level, code; lines >> seed >> level >> code;)
        if (seed != "wrote") printed.insert("https://numerella.app/p/" + code);
    // The set drops repeats, so seven entries mean seven different codes.
    ASSERT_EQ(printed.size(), 7u) << print.out;

    // Two pages of puzzles (six and one), two of solutions.
    EXPECT_NE(Shell("pdfinfo '" + pdf.string() + "'").out.find("Pages:           4"), std::string::npos);
    // With four pages the pictures are numbered by one digit; from ten pages on pdftoppm would
    // write page-01.
    ASSERT_EQ(Shell("pdftoppm -r 150 -png '" + pdf.string() + "' '" + (dir / "page").string() + "'").status, 0);
    std::set<std::string> read;
    for (const char* page : {"page-1.png", "page-2.png"}) {
        std::istringstream found(Shell("zbarimg --quiet --raw '" + (dir / page).string() + "'").out);
        for (std::string link; std::getline(found, link);) read.insert(link);
    }
    // Comparing whole sets catches a missing code as well as an extra one.
    EXPECT_EQ(read, printed);
    // The solution pages carry no codes.
    EXPECT_TRUE(Shell("zbarimg --quiet --raw '" + (dir / "page-3.png").string() + "'").out.empty());
}

TEST_F(PrintTest, PageSizesAndRefusedOptions) {
    const fs::path letter = dir / "letter.pdf";
    ASSERT_EQ(Shell(Cli("print --level 1 --count 1 --per-page 1 --page Letter -o '" + letter.string() + "'")).status, 0);
    // Letter is 8.5 by 11 inches, at 72 points an inch 612 by 792.
    EXPECT_NE(Shell("pdfinfo '" + letter.string() + "'").out.find("612 x 792 pts (letter)"), std::string::npos);
    const fs::path a4 = dir / "a4.pdf";
    // No --page is given, so this also checks that A4 is the default.
    ASSERT_EQ(Shell(Cli("print --level Easy --count 2 --per-page 2 -o '" + a4.string() + "'")).status, 0);
    EXPECT_NE(Shell("pdfinfo '" + a4.string() + "'").out.find("(A4)"), std::string::npos);

    for (const char* bad : {"print --level Easy --per-page 3 -o x.pdf", "print --level Nine -o x.pdf",
                            "print --level Easy --page A5 -o x.pdf", "print --level Easy", "print -o x.pdf"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(WEXITSTATUS(Shell(Cli(bad)).status), 2);
    }
    // The options are valid here and the output folder is missing, hence code 1 and not 2.
    const ShellRun nowhere = Shell(Cli("print --level Easy -o '" + (dir / "no" / "such.pdf").string() + "'"));
    EXPECT_EQ(WEXITSTATUS(nowhere.status), 1);
}

}  // namespace
