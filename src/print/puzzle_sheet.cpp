/*
 * Lays out puzzles on PDF pages and paints them. Write checks its input, sets up the writer and
 * runs DrawPages once for the puzzles and, when asked, a second time for the solutions. DrawPages
 * cuts each page into equal slots, and DrawEntry fills a slot from top to bottom, sizing the grid
 * from the space the title and the foot leave. All measures are device pixels at the writer's
 * resolution, so layout and writer have to share DPI.
 */
#include "puzzle_sheet.h"

#include "model/puzzle_code.h"
#include "model/qr_code.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DPI = 300;

struct Layout {
    int columns;
    int rows;
};

Layout LayoutFor(int perPage) {
    switch (perPage) {
        case 1: return {1, 1};
        case 2: return {1, 2};
        case 4: return {2, 2};
        // Six a page. Write lets only 1, 2, 4 and 6 through, so no other count arrives here.
        default: return {2, 3};
    }
}

void DrawQr(QPainter& painter, const QString& text, const QRectF& box) {
    const auto code = QrCode::Encode(text.toStdString());
    // A text that does not encode leaves the box blank; the rest of the page is still drawn.
    if (!code) return;
    constexpr int QUIET = 4;
    // Rounded down to whole pixels so that all modules are equally wide and leave no seams. A code
    // of 29 modules in a box of 300 gives 300 / (29 + 8) = 8.1, so 8 pixels a module and 296 in
    // all, the light margin of 4 modules on each side included.
    const double module = std::floor(std::min(box.width(), box.height()) / (code->Size() + 2 * QUIET));
    if (module < 1) return;
    const QPointF origin = box.topLeft();
    painter.fillRect(QRectF(origin, QSizeF((code->Size() + 2 * QUIET) * module, (code->Size() + 2 * QUIET) * module)),
                     Qt::white);
    for (int y = 0; y < code->Size(); ++y)
        for (int x = 0; x < code->Size(); ++x)
            if (code->Dark(x, y))
                painter.fillRect(QRectF(origin.x() + (x + QUIET) * module, origin.y() + (y + QUIET) * module, module,
                                        module),
                                 Qt::black);
}

// A grid in `square`: thin cell lines, thick box lines, the givens bold and `filled` (the
// solution's other digits) in grey.
void DrawGrid(QPainter& painter, const QRectF& square, const Grid& givens, const Grid* filled) {
    const double cell = square.width() / 9;
    QFont digits(QStringLiteral("DejaVu Sans"));
    digits.setPixelSize(static_cast<int>(cell * 0.62));
    for (int c = 0; c < 81; ++c) {
        const QRectF rect(square.x() + (c % 9) * cell, square.y() + (c / 9) * cell, cell, cell);
        int value = givens[static_cast<size_t>(c)];
        bool given = value >= 1 && value <= 9;
        if (!given && filled) value = (*filled)[static_cast<size_t>(c)];
        // Without `filled`, an empty cell ends here and stays blank for the player.
        if (value < 1 || value > 9) continue;
        digits.setBold(given);
        painter.setFont(digits);
        painter.setPen(given ? Qt::black : QColor(90, 90, 90));
        painter.drawText(rect, Qt::AlignCenter, QString::number(value));
    }
    for (int i = 0; i <= 9; ++i) {
        painter.setPen(QPen(Qt::black, i % 3 == 0 ? cell * 0.06 : cell * 0.015));
        painter.drawLine(QPointF(square.x() + i * cell, square.y()), QPointF(square.x() + i * cell, square.bottom()));
        painter.drawLine(QPointF(square.x(), square.y() + i * cell), QPointF(square.right(), square.y() + i * cell));
    }
}

QString Title(const PuzzleSheet::Entry& e) {
    QString title = e.level.isEmpty() ? QStringLiteral("Puzzle") : e.level;
    // Zero is a valid reference number and is printed; only negative seeds are left out.
    if (e.seed >= 0) title += QStringLiteral("  \u00b7  #") + QString::number(e.seed);
    return title;
}

// One puzzle in its slot of the page: title, grid, then its QR code beside its code.
void DrawEntry(QPainter& painter, const QRectF& slot, const PuzzleSheet::Entry& e, bool solution) {
    const double titleHeight = std::min(slot.height() * 0.08, 90.0);
    const double footHeight = solution ? 0.0 : std::min(slot.height() * 0.2, slot.width() * 0.3);
    // The grid takes the full slot width unless the height left is smaller. For a puzzle in a slot
    // of 1000 by 1500 the title is 90 (capped), the foot 300 and the two gaps 27 each, leaving
    // 1056 in height, so the side is 1000.
    const double side = std::min(slot.width(), slot.height() - titleHeight - footHeight - 2 * titleHeight * 0.3);
    const double x = slot.x() + (slot.width() - side) / 2;

    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(static_cast<int>(titleHeight * 0.6));
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, slot.y(), side, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, Title(e));

    const QRectF square(x, slot.y() + titleHeight + titleHeight * 0.3, side, side);
    DrawGrid(painter, square, e.givens, solution ? &e.solution : nullptr);
    if (solution) return;

    const QString code = QString::fromStdString(PuzzleCode::Encode(e.givens));
    const QRectF qr(x, square.bottom() + titleHeight * 0.3, footHeight, footHeight);
    DrawQr(painter, QString::fromStdString(std::string(PuzzleCode::LINK_PREFIX)) + code, qr);
    QFont codeFont(QStringLiteral("DejaVu Sans Mono"));
    codeFont.setPixelSize(static_cast<int>(std::max(12.0, titleHeight * 0.42)));
    painter.setFont(codeFont);
    const QRectF codeBox(qr.right() + titleHeight * 0.3, qr.y(), square.right() - qr.right() - titleHeight * 0.3,
                         footHeight);
    // Wrapping at any character lets a long code without spaces fold inside its box.
    painter.drawText(codeBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, code);
}

void DrawPages(QPdfWriter& writer, QPainter& painter, const std::vector<PuzzleSheet::Entry>& entries, int perPage,
               bool solution, bool& first) {
    const Layout layout = LayoutFor(perPage);
    const QRectF page(0, 0, writer.width(), writer.height());
    const double gap = DPI * 0.3;
    const double slotW = (page.width() - (layout.columns - 1) * gap) / layout.columns;
    const double slotH = (page.height() - (layout.rows - 1) * gap) / layout.rows;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Slots fill row by row. With four a page, entry 6 has at = 2: second page, left column,
        // lower row. The remainder needs a perPage above zero, which Write has checked.
        const int at = static_cast<int>(i % static_cast<size_t>(perPage));
        if (at == 0) {
            if (!first) writer.newPage();
            first = false;
        }
        const QRectF slot(page.x() + (at % layout.columns) * (slotW + gap), page.y() + (at / layout.columns) * (slotH + gap),
                          slotW, slotH);
        DrawEntry(painter, slot, entries[i], solution);
    }
}

}  // namespace

PuzzleSheet::Entry PuzzleSheet::Entry::Of(const Puzzle& puzzle) {
    Entry e;
    e.givens = puzzle.cellValues;
    e.solution = puzzle.solution;
    e.seed = puzzle.seed;
    e.level = QString::fromUtf8(SudokuInfo::levelNames[static_cast<size_t>(puzzle.clueInfo.level)]);
    return e;
}

bool PuzzleSheet::Write(const QString& file, const std::vector<Entry>& entries, const Options& options, QString& error) {
    if (entries.empty()) {
        error = QStringLiteral("no puzzles to print");
        return false;
    }
    if (!ValidPerPage(options.perPage)) {
        error = QStringLiteral("puzzles a page must be 1, 2, 4 or 6");
        return false;
    }
    QPdfWriter writer(file);
    // Resolution, page size and margins come before begin, which opens the first page with them;
    // DrawPages then reads the resulting width and height.
    writer.setResolution(DPI);
    writer.setPageSize(QPageSize(options.page));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Numerella puzzles"));
    writer.setCreator(QStringLiteral("Numerella"));
    // Declared after the writer, so that it is destroyed first on every return.
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("cannot write ") + file;
        return false;
    }
    // Shared by both passes: begin has already opened page one, so only the very first slot skips
    // newPage. The solutions therefore start on a fresh page even when the last puzzle page has
    // free slots.
    bool first = true;
    DrawPages(writer, painter, entries, options.perPage, false, first);
    // Solutions six a page.
    if (options.solutions) DrawPages(writer, painter, entries, 6, true, first);
    // Completes the document, so it has to come before the check for the file.
    painter.end();
    if (!QFile::exists(file)) {
        error = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}
