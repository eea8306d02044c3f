#pragma once

#include "print/puzzle_sheet.h"

#include <QString>

#include <vector>

// "Print" in the window: writes a PDF sheet to the documents folder, opens it with the
// system's viewer where there is one, and tells the player where it is.
class SheetPrinter {
public:
    // Where sheets are written: the documents folder's Numerella folder, unless set (tests).
    static QString Folder();
    static inline QString folderOverride;
    // Whether a written sheet is handed to the system's viewer (off in tests).
    static inline bool openWithViewer = true;

    // The page size of the device's region: Letter where measures are imperial, else A4.
    static QPageSize::PageSizeId LocalPageSize();

    // Writes `entries` as `name`.pdf and shows the outcome in a message box; the path written,
    // or empty when it failed.
    static QString Print(const std::vector<PuzzleSheet::Entry>& entries, const PuzzleSheet::Options& options,
                         const QString& name);

    // The sheet of the Plain menu: one new puzzle of each level, with the solutions.
    static QString PrintLevels();
};
