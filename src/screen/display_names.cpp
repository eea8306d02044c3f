/*
 * Turns the numbers of puzzle levels, towers and tower levels into names in the player's language,
 * looking the English name up and translating it at each call, with a fallback name for numbers
 * outside the range.
 */
#include "display_names.h"

#include "engine/sudoku_info.h"
#include "progress/saga_state.h"

#include <QCoreApplication>

namespace {
// Must equal the context in the entries below: a lookup under another context finds no translation
// and gives back the English text.
constexpr const char* CONTEXT = "DisplayNames";

// The rules' names, listed here for the translation tools.
[[maybe_unused]] constexpr const char* NAMES[] = {
    QT_TRANSLATE_NOOP("DisplayNames", "None"),     QT_TRANSLATE_NOOP("DisplayNames", "Gentle"),
    QT_TRANSLATE_NOOP("DisplayNames", "Easy"),     QT_TRANSLATE_NOOP("DisplayNames", "Medium"),
    QT_TRANSLATE_NOOP("DisplayNames", "Hard"),     QT_TRANSLATE_NOOP("DisplayNames", "Master"),
    QT_TRANSLATE_NOOP("DisplayNames", "Jungle"),   QT_TRANSLATE_NOOP("DisplayNames", "Ocean"),
    QT_TRANSLATE_NOOP("DisplayNames", "Mountain"), QT_TRANSLATE_NOOP("DisplayNames", "Desert"),
    QT_TRANSLATE_NOOP("DisplayNames", "Arctic"),   QT_TRANSLATE_NOOP("DisplayNames", "Volcano"),
    QT_TRANSLATE_NOOP("DisplayNames", "Pyramid"),  QT_TRANSLATE_NOOP("DisplayNames", "Puzzle"),
    QT_TRANSLATE_NOOP("DisplayNames", "Advanced"), QT_TRANSLATE_NOOP("DisplayNames", "Ultra"),
    QT_TRANSLATE_NOOP("DisplayNames", "Hyper"),    QT_TRANSLATE_NOOP("DisplayNames", "Extreme"),
};
}  // namespace

QString DisplayNames::Level(int level) {
    // Levels count from 0, so the number is the index itself; -1 falls back to index 0.
    const bool known = level >= 0 && level < static_cast<int>(SudokuInfo::levelNames.size());
    return QCoreApplication::translate(CONTEXT, SudokuInfo::levelNames[known ? level : 0]);
}

QString DisplayNames::Tower(int tower) {
    // Towers count from 1, so tower 3 reads entry 2; tower 0 has no entry and gets the general
    // word.
    if (tower < 1 || tower > SagaState::NUM_TOWERS) return QCoreApplication::translate(CONTEXT, "Pyramid");
    return QCoreApplication::translate(CONTEXT, SagaState::towerNames[tower - 1]);
}

QString DisplayNames::TowerLevel(int level) {
    // Level 2 reads entry 1, level 0 falls back to entry 0.
    const bool known = level >= 1 && level <= SagaState::NUM_LEVELS;
    return QCoreApplication::translate(CONTEXT, SagaState::levelNames[known ? level - 1 : 0]);
}
