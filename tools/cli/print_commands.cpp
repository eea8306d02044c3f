/*
 * Makes new puzzles of one level, lists them on out and writes them to a PDF sheet. The options
 * are all checked before the first puzzle is made, and a wrong one gives status 2. The loop then
 * fills the list of entries that PuzzleSheet::Write lays out at the end, with status 1 if writing
 * fails.
 */
#include "print_commands.h"

#include "cli_options.h"
#include "engine/sudoku_info.h"
#include "model/puzzle.h"
#include "model/puzzle_code.h"
#include "print/puzzle_sheet.h"

#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

namespace {

using Level = SudokuInfo::Level;

// The window system is needed for fonts only: the offscreen one unless another is chosen.
std::unique_ptr<QGuiApplication> EnsureApplication() {
    // A null result means that an application exists already and the caller has none to own.
    if (QGuiApplication::instance()) return nullptr;
    // Has to come before the application is constructed, because Qt picks its platform plugin at
    // that point.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "numerella-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

// print --level L --count N [--per-page K] [--page A4|Letter] [--solutions] -o FILE.pdf
int PrintCommands::Print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // --solutions is a flag without a value, so it is looked up and removed from a copy before the
    // options are parsed.
    std::vector<std::string> rest(args);
    const bool solutions = std::find(rest.begin(), rest.end(), "--solutions") != rest.end();
    rest.erase(std::remove(rest.begin(), rest.end(), "--solutions"), rest.end());
    CliOptions options("print", rest, {"--level", "--count", "--per-page", "--page", "-o"}, err);
    const auto count = options.Int("--count", 1, 600);
    const auto perPage = options.Int("--per-page", 1, 6);
    const auto levelText = options.Text("--level");
    const auto page = options.Text("--page");
    const auto file = options.Text("-o");
    std::optional<Level> level;
    if (options.Ok()) {
        // The chain reports the first problem only. The range for --per-page lets 3 and 5 through,
        // and ValidPerPage settles those; level is set as part of its own test.
        if (!levelText || !file) options.Fail("give --level L [--count N] [--per-page K] [--solutions] -o FILE.pdf");
        else if (!(level = CliOptions::ParseLevel(*levelText)))
            options.Fail("--level needs Simple, Easy, Medium, Hard or Master (or 1-5), not '" + *levelText + "'");
        else if (perPage && !PuzzleSheet::ValidPerPage(static_cast<int>(*perPage)))
            options.Fail("--per-page needs 1, 2, 4 or 6");
        else if (page && *page != "A4" && *page != "Letter")
            options.Fail("--page needs A4 or Letter, not '" + *page + "'");
    }
    if (!options.Ok()) return 2;

    // Held in a variable until the function returns, so that the application is still there when
    // the sheet is written.
    const auto app = EnsureApplication();
    std::vector<PuzzleSheet::Entry> entries;
    for (int64_t i = 0; i < count.value_or(1); ++i) {
        const Puzzle p(*level);
        // The reference is used only within this round, since the next emplace_back may move the
        // entries.
        const PuzzleSheet::Entry& e = entries.emplace_back(PuzzleSheet::Entry::Of(p));
        out << p.seed << ' ' << SudokuInfo::LevelEnumName(p.clueInfo.level) << ' ' << PuzzleCode::Encode(e.givens)
            << '\n';
    }
    PuzzleSheet::Options sheet;
    sheet.page = page && *page == "Letter" ? QPageSize::Letter : QPageSize::A4;
    sheet.perPage = static_cast<int>(perPage.value_or(4));
    sheet.solutions = solutions;
    QString error;
    // The puzzle lines are already on out by now, so a failed write leaves the list without the
    // closing "wrote" line.
    if (!PuzzleSheet::Write(QString::fromStdString(*file), entries, sheet, error)) {
        err << "error: print: " << error.toStdString() << '\n';
        return 1;
    }
    out << "wrote " << *file << '\n';
    return 0;
}
