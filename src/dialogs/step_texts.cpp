/*
 * Builds the translated sentences for hints and for the pages of a solve review. Page 0 of a
 * review is the summary and page n shows steps[n - 1], a rule that Title, Text and Detail share.
 * Text passes step pages to Explanation, which in turn borrows Hint's wording for singles and
 * guesses. Groups arrive as plain numbers: rows from 0, columns from 9 and boxes from 18.
 */
#include "step_texts.h"

#include "model/format_num.h"

#include <QCoreApplication>

#include <bit>

namespace {
using Technique = StepExplainer::Technique;

// Has to equal the literal "StepTexts" in the QT_TRANSLATE_NOOP marks below: translations are
// looked up by context and source text, and a mismatch leaves the English text in place.
constexpr const char* CONTEXT = "StepTexts";

// QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged; the lookup
// happens here at run time. This lets callers choose between several marked literals first and
// translate the chosen one.
QString Tr(const char* text) { return QCoreApplication::translate(CONTEXT, text); }

// One or many of something: the two forms are separate texts, so English keeps "1 step".
QString Counted(int n, const char* one, const char* many) { return Tr(n == 1 ? one : many).arg(n); }

bool IsRow(int grp) { return grp < 9; }
bool IsColumn(int grp) { return grp >= 9 && grp < 18; }
// The number within its own kind, from 1: group 12 is column 4 and group 20 is box 3.
int GroupNumber(int grp) { return grp % 9 + 1; }

// Cells are numbered row by row from 0, so cell 12 is "row 2, column 4".
QString CellName(int cell) {
    return Tr(QT_TRANSLATE_NOOP("StepTexts", "row %1, column %2")).arg(cell / 9 + 1).arg(cell % 9 + 1);
}

// The digits of a candidate mask: "2, 5 or 7".
QString DigitList(int mask) {
    QString out;
    for (int d = 0; d < 9; ++d) {
        if (!(mask & (1 << d))) continue;
        // The shifted mask is nonzero while a higher digit is still to come, which picks the
        // comma; before the last digit it is 0 and picks "or". For mask 82 (digits 2, 5 and 7), 82
        // >> 5 is 2 before the 5 and 82 >> 7 is 0 before the 7, giving "2, 5 or 7".
        if (!out.isEmpty())
            out += mask >> (d + 1) ? Tr(QT_TRANSLATE_NOOP("StepTexts", ", ")) : Tr(QT_TRANSLATE_NOOP("StepTexts", " or "));
        out += QString::number(d + 1);
    }
    return out;
}

// The digits of a candidate mask as the review's short line gives them: "2 or 5 or 7".
QString OrList(int mask) {
    QString out;
    for (int d = 0; d < 9; ++d) {
        if (!(mask & (1 << d))) continue;
        if (!out.isEmpty()) out += Tr(QT_TRANSLATE_NOOP("StepTexts", " or "));
        out += QString::number(d + 1);
    }
    return out;
}

// Pointing and Claiming share one title, as they do in HardestName and in the summary's count;
// only Explanation and Detail tell them apart.
QString TechniqueTitle(Technique t) {
    switch (t) {
        case Technique::NakedSingle: return Tr(QT_TRANSLATE_NOOP("StepTexts", "Naked single"));
        case Technique::HiddenSingle: return Tr(QT_TRANSLATE_NOOP("StepTexts", "Hidden single"));
        case Technique::Pointing:
        case Technique::Claiming: return Tr(QT_TRANSLATE_NOOP("StepTexts", "Locked candidates"));
        case Technique::Guess: return Tr(QT_TRANSLATE_NOOP("StepTexts", "Guess"));
    }
    return {};
}

// Carries the article where one is needed, because the name is placed inside the summary's
// sentence about the hardest step.
QString HardestName(Technique t) {
    switch (t) {
        case Technique::NakedSingle: return Tr(QT_TRANSLATE_NOOP("StepTexts", "a naked single"));
        case Technique::HiddenSingle: return Tr(QT_TRANSLATE_NOOP("StepTexts", "a hidden single"));
        case Technique::Pointing:
        case Technique::Claiming: return Tr(QT_TRANSLATE_NOOP("StepTexts", "locked candidates"));
        case Technique::Guess: return Tr(QT_TRANSLATE_NOOP("StepTexts", "a guess"));
    }
    return {};
}
}  // namespace

// The meaning of `extra` depends on the reason: the group number for HiddenSingle, the count of
// candidates for BestGuess, and unused for NakedSingle.
QString StepTexts::Hint(Hinter::Reason reason, int extra) {
    switch (reason) {
        case Hinter::Reason::NakedSingle:
            return Tr(QT_TRANSLATE_NOOP("StepTexts", "Only one number is possible\nas all others can be found\nin the row, column or box."));
        case Hinter::Reason::HiddenSingle:
            if (IsRow(extra))
                return Tr(QT_TRANSLATE_NOOP("StepTexts", "One of the possible\nnumbers is not allowed\nanywhere else in the row."));
            if (IsColumn(extra))
                return Tr(QT_TRANSLATE_NOOP("StepTexts", "One of the possible\nnumbers is not allowed\nanywhere else in the column."));
            return Tr(QT_TRANSLATE_NOOP("StepTexts", "One of the possible\nnumbers is not allowed\nanywhere else in the box."));
        case Hinter::Reason::BestGuess:
            return Tr(QT_TRANSLATE_NOOP("StepTexts", "This cell has just %1 possible numbers to consider.")).arg(extra);
    }
    // Reached by a reason that has no case above.
    return Tr(QT_TRANSLATE_NOOP("StepTexts", "Consider the different possible numbers."));
}

QString StepTexts::Explanation(const StepExplainer::Step& step) {
    const QString digit = QString::number(step.digit);
    switch (step.technique) {
        case Technique::NakedSingle: return Hint(Hinter::Reason::NakedSingle, 0);
        // 18 is the first box number, so a step without groups gets the box wording.
        case Technique::HiddenSingle: return Hint(Hinter::Reason::HiddenSingle, step.groups.empty() ? 18 : step.groups[0]);
        case Technique::Guess:
            // The number of set bits is the count that Hint expects; std::popcount accepts
            // unsigned types only, hence the cast. With options 82 the hint speaks of 3 numbers
            // and the added line lists "2, 5 or 7". The arg call belongs to the second text alone,
            // as Hint has already filled its own placeholder.
            return Hint(Hinter::Reason::BestGuess, std::popcount(static_cast<unsigned>(step.options))) +
                   Tr(QT_TRANSLATE_NOOP("StepTexts", "\nNo logic is left: guess among %1.\nThe solution's branch takes %2."))
                       .arg(DigitList(step.options), digit);
        case Technique::Pointing: {
            // A pointing step lists the box first and the line second, so the line decides the
            // wording. If the second group is absent, the column text is used.
            const bool row = step.groups.size() > 1 && IsRow(step.groups[1]);
            return (row ? Tr(QT_TRANSLATE_NOOP("StepTexts", "In this box the %1 can only be\nin one row, so it is not\nallowed anywhere else in the row."))
                        : Tr(QT_TRANSLATE_NOOP("StepTexts", "In this box the %1 can only be\nin one column, so it is not\nallowed anywhere else in the column.")))
                .arg(digit);
        }
        case Technique::Claiming: {
            // A claiming step lists its groups the other way round: the line comes first, then the
            // box.
            const bool row = !step.groups.empty() && IsRow(step.groups[0]);
            return (row ? Tr(QT_TRANSLATE_NOOP("StepTexts", "In this row the %1 can only be\nin one box, so it is not\nallowed anywhere else in the box."))
                        : Tr(QT_TRANSLATE_NOOP("StepTexts", "In this column the %1 can only be\nin one box, so it is not\nallowed anywhere else in the box.")))
                .arg(digit);
        }
    }
    return {};
}

QString StepTexts::Title(const SolveReview& review) {
    if (review.Page() == 0) {
        const int level = static_cast<int>(review.Explained().grading.level);
        // Guards the index into levelNames; a level outside the table takes the name at index 0.
        const bool known = level >= 0 && level < static_cast<int>(SudokuInfo::levelNames.size());
        // Level names are translated in the context "DisplayNames", so Tr cannot be used for them.
        const QString name = QCoreApplication::translate("DisplayNames", SudokuInfo::levelNames[known ? level : 0]);
        return Tr(QT_TRANSLATE_NOOP("StepTexts", "Review: %1 puzzle")).arg(name);
    }
    const StepExplainer::Step& s = review.Explained().steps[static_cast<size_t>(review.Page() - 1)];
    return Tr(QT_TRANSLATE_NOOP("StepTexts", "Step %1 of %2: %3")).arg(review.Page()).arg(review.NumSteps()).arg(TechniqueTitle(s.technique));
}

QString StepTexts::Text(const SolveReview& review) {
    const StepExplainer::Result& result = review.Explained();
    // Step pages return here, before the check for a single solution, so everything below concerns
    // the summary only.
    if (review.Page() > 0) return Explanation(result.steps[static_cast<size_t>(review.Page() - 1)]);
    if (!review.Ok()) return Tr(QT_TRANSLATE_NOOP("StepTexts", "This puzzle has no single solution to explain."));
    // Indexed by the enum value itself, so NUM_TECHNIQUES has to exceed the highest Technique
    // value.
    std::array<int, StepExplainer::NUM_TECHNIQUES> counts{};
    for (const StepExplainer::Step& s : result.steps) ++counts[static_cast<size_t>(s.technique)];
    // Two pointing steps and one claiming step are reported together as "3 locked candidates
    // steps".
    const int locked = counts[static_cast<size_t>(Technique::Pointing)] + counts[static_cast<size_t>(Technique::Claiming)];
    const int guesses = counts[static_cast<size_t>(Technique::Guess)];
    // The four texts go into one arg call, which replaces the placeholders in a single pass and
    // does not search the inserted texts for further ones.
    QString text = Tr(QT_TRANSLATE_NOOP("StepTexts", "Solved in %1: %2, %3 and %4."))
                       .arg(Counted(review.NumSteps(), QT_TRANSLATE_NOOP("StepTexts", "%1 step"), QT_TRANSLATE_NOOP("StepTexts", "%1 steps")),
                            Counted(counts[static_cast<size_t>(Technique::NakedSingle)], QT_TRANSLATE_NOOP("StepTexts", "%1 naked single"),
                                    QT_TRANSLATE_NOOP("StepTexts", "%1 naked singles")),
                            Counted(counts[static_cast<size_t>(Technique::HiddenSingle)], QT_TRANSLATE_NOOP("StepTexts", "%1 hidden single"),
                                    QT_TRANSLATE_NOOP("StepTexts", "%1 hidden singles")),
                            Counted(locked, QT_TRANSLATE_NOOP("StepTexts", "%1 locked candidates step"),
                                    QT_TRANSLATE_NOOP("StepTexts", "%1 locked candidates steps")));
    text += '\n';
    text += guesses == 0 ? Tr(QT_TRANSLATE_NOOP("StepTexts", "Solved by logic alone."))
                         : Tr(QT_TRANSLATE_NOOP("StepTexts", "Guesses needed: %1.")).arg(guesses);
    // Back from a page number to a step index: page 7 is steps[6] and is shown as step 7. Page 0
    // gives -1, which leaves the sentence out.
    const int hardest = review.HardestPage() - 1;
    if (hardest >= 0) {
        text += Tr(QT_TRANSLATE_NOOP("StepTexts", " The hardest is step %1, %2."))
                    .arg(hardest + 1)
                    .arg(HardestName(result.steps[static_cast<size_t>(hardest)].technique));
    }
    text += '\n';
    text += Tr(QT_TRANSLATE_NOOP("StepTexts", "Your time: %1, hints: %2."))
                .arg(QString::fromStdString(FormatNum::FormatSecs(review.PlayerSecs(), 60)))
                .arg(review.PlayerHints());
    return text;
}

QString StepTexts::Detail(const SolveReview& review) {
    // Must come before the lookup: on page 0 the index would be -1 and wrap to a huge size_t.
    if (review.Page() == 0) return {};
    const StepExplainer::Step& s = review.Explained().steps[static_cast<size_t>(review.Page() - 1)];
    const QString digit = QString::number(s.digit);
    // Missing groups read as 0, which keeps the access within the vector.
    const int g0 = s.groups.empty() ? 0 : s.groups[0];
    const int g1 = s.groups.size() > 1 ? s.groups[1] : 0;
    switch (s.technique) {
        case Technique::NakedSingle:
            return Tr(QT_TRANSLATE_NOOP("StepTexts", "%1: %2, the one number left there")).arg(CellName(s.cell), digit);
        case Technique::HiddenSingle: {
            const char* text = IsRow(g0) ? QT_TRANSLATE_NOOP("StepTexts", "%1: %2, its one place in row %3")
                               : IsColumn(g0) ? QT_TRANSLATE_NOOP("StepTexts", "%1: %2, its one place in column %3")
                                              : QT_TRANSLATE_NOOP("StepTexts", "%1: %2, its one place in box %3");
            return Tr(text).arg(CellName(s.cell), digit).arg(GroupNumber(g0));
        }
        case Technique::Guess:
            return Tr(QT_TRANSLATE_NOOP("StepTexts", "%1: %2; the solution's branch takes %3"))
                .arg(CellName(s.cell), OrList(s.options), digit);
        case Technique::Pointing:
        case Technique::Claiming: {
            const bool pointing = s.technique == Technique::Pointing;
            // Undoes the different group order of the two techniques. A pointing step with groups
            // 20 and 1 gives box 3 and row 2; a claiming step would list the same pair as 1 and
            // 20.
            const int line = pointing ? g1 : g0;
            const int box = pointing ? g0 : g1;
            // In all four texts %2 is the box and %3 the line, whatever their order in the
            // sentence, so one chain of arg calls below serves them all.
            const char* text = pointing ? (IsRow(line) ? QT_TRANSLATE_NOOP("StepTexts", "%1 in box %2 lies in row %3: %4")
                                                       : QT_TRANSLATE_NOOP("StepTexts", "%1 in box %2 lies in column %3: %4"))
                                        : (IsRow(line) ? QT_TRANSLATE_NOOP("StepTexts", "%1 in row %3 lies in box %2: %4")
                                                       : QT_TRANSLATE_NOOP("StepTexts", "%1 in column %3 lies in box %2: %4"));
            return Tr(text)
                .arg(digit)
                .arg(GroupNumber(box))
                .arg(GroupNumber(line))
                .arg(Counted(static_cast<int>(s.removed.size()), QT_TRANSLATE_NOOP("StepTexts", "%1 candidate removed"),
                             QT_TRANSLATE_NOOP("StepTexts", "%1 candidates removed")));
        }
    }
    return {};
}
