/*
 * Writes puzzle entries to a PDF and reports the outcome in a message box. PrintLevels builds the
 * entries and options and passes them to Print, which settles the folder, has PuzzleSheet write
 * the file and goes on to the viewer only after a successful write.
 */
#include "sheet_printer.h"

#include "model/puzzle.h"
#include "model/unix_time.h"
#include "dialogs/game_manager_controller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

QString SheetPrinter::Folder() {
    if (!folderOverride.isEmpty()) return folderOverride;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Numerella");
}

QPageSize::PageSizeId SheetPrinter::LocalPageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QString SheetPrinter::Print(const std::vector<PuzzleSheet::Entry>& entries, const PuzzleSheet::Options& options,
                            const QString& name) {
    const QString folder = Folder();
    // Creates missing parent folders too, and does nothing when the folder already exists.
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QString error;
    if (!PuzzleSheet::Write(file, entries, options, error)) {
        GameManagerController::ShowMessage(QCoreApplication::translate("SheetPrinter", "The sheet could not be written:\n%1").arg(error));
        return {};
    }
    if (openWithViewer) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    GameManagerController::ShowMessage(QCoreApplication::translate("SheetPrinter", "Sheet written to\n%1").arg(file));
    return file;
}

QString SheetPrinter::PrintLevels() {
    std::vector<PuzzleSheet::Entry> entries;
    // The levels are cast from the numbers 1 to 5, so renumbering the enum changes which puzzles
    // are printed.
    for (int l = 1; l <= 5; ++l) entries.push_back(PuzzleSheet::Entry::Of(Puzzle(static_cast<SudokuInfo::Level>(l))));
    PuzzleSheet::Options options;
    options.page = LocalPageSize();
    options.perPage = 6;
    options.solutions = true;
    // Names differ as long as two sheets are not written within the same second.
    const QString stamp = QDateTime::fromSecsSinceEpoch(UnixTime::CurrentTimeSecs()).toString("yyyyMMdd-HHmmss");
    return Print(entries, options, QStringLiteral("numerella-sheet-") + stamp);
}
