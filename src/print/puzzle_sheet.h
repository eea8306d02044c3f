#pragma once

#include "engine/sudoku_utils.h"

#include "model/puzzle.h"

#include <QPageSize>
#include <QString>

#include <cstdint>
#include <vector>

// Printable sheets of puzzles: one, two, four or six puzzles a page, each under its level and
// reference number with its code and a QR code of its link, and the solutions on pages of
// their own at the end when asked for. Written as a PDF.
class PuzzleSheet {
public:
    struct Entry {
        Grid givens{};
        Grid solution{};
        int32_t seed = -1;  // -1: a puzzle without a reference number
        QString level;

        // A generated puzzle with its reference number and level name.
        static Entry Of(const Puzzle& puzzle);
    };
    struct Options {
        QPageSize::PageSizeId page = QPageSize::A4;
        int perPage = 4;  // 1, 2, 4 or 6
        bool solutions = false;
    };

    static bool ValidPerPage(int perPage) { return perPage == 1 || perPage == 2 || perPage == 4 || perPage == 6; }

    // Writes the sheet to `file` (a PDF). False with the reason when it could not be written.
    static bool Write(const QString& file, const std::vector<Entry>& entries, const Options& options, QString& error);
};
