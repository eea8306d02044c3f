/*
 * Copies the player's options between their process-wide fields and integer keys in the preference
 * store. Two tables tie each key to a field's address and a default, and Sync() and Flush() walk
 * the same tables, so an option added there is both read and written. Large notes are the
 * exception and are handled by hand in both methods, after the tables.
 */
#include "game_options.h"

#include "platform/preference_store.h"

#include <limits>

namespace {

struct BoolOption {
    std::string_view key;
    bool* field;
    int32_t defaultValue;
};

struct IntOption {
    std::string_view key;
    int32_t* field;
    int32_t defaultValue;
    // The values the game can use; a stored value outside them reads as the default.
    int32_t minValue = std::numeric_limits<int32_t>::min();
    // The limits default to the full int32_t range, so an entry without them accepts whatever is
    // stored.
    int32_t maxValue = std::numeric_limits<int32_t>::max();
};

// The cell styles, table colours and effects the settings offer.
constexpr int32_t CELL_STYLES = 12;
constexpr int32_t SWIRL_EFFECTS_MAX = 99;

// In the order they are read and written.
const std::array<BoolOption, 14> BOOL_OPTIONS = {{
    {GameOptions::OPT_RIGHT_HANDED, &GameOptions::rightHanded, 1},
    {GameOptions::OPT_HIGHLIGHT_CLASH, &GameOptions::highlightClash, 1},
    {GameOptions::OPT_HIGHLIGHT_GROUP, &GameOptions::highlightGroup, 1},
    {GameOptions::OPT_HIGHLIGHT_DIGITS, &GameOptions::highlightDigits, 1},
    {GameOptions::OPT_HIDE_DONE_DIGITS, &GameOptions::hideDoneDigits, 0},
    {GameOptions::OPT_AUTO_FILL_NOTES, &GameOptions::autoFillNotes, 0},
    {GameOptions::OPT_AUTO_CLEAR_NOTES, &GameOptions::autoClearNotes, 0},
    {GameOptions::OPT_WIN_ANIM, &GameOptions::winAnim, 1},
    {GameOptions::OPT_CONFIRM_HINTS, &GameOptions::confirmHints, 1},
    {GameOptions::OPT_SHOW_TIMER, &GameOptions::showTimer, 1},
    {GameOptions::OPT_BOARD_CHECK, &GameOptions::boardCheck, 1},
    {GameOptions::OPT_SHOW_MISTAKES, &GameOptions::showMistakes, 0},
    {GameOptions::OPT_DIGIT_FIRST, &GameOptions::digitFirst, 0},
    {GameOptions::OPT_DIGITS_LEFT, &GameOptions::digitsLeft, 1},
}};

// The table limit follows the size of TABLE_COLORS: 21 colours allow 0 to 20, which keeps tableNum
// a valid index. PRIV_POL_CHECK (0) is the default for an absent key, while the field itself holds
// -1 until Sync() has run.
const std::array<IntOption, 4> INT_OPTIONS = {{
    {GameOptions::OPT_PRIV_POL_STATE, &GameOptions::privPolState, 0},
    {GameOptions::OPT_CELLS_NUM, &GameOptions::cellsNum, 1, 1, CELL_STYLES},
    {GameOptions::OPT_TABLE_NUM, &GameOptions::tableNum, 2, 0, static_cast<int32_t>(GameOptions::TABLE_COLORS.size()) - 1},
    {GameOptions::OPT_SWIRL_NUM, &GameOptions::swirlNum, 1, 0, SWIRL_EFFECTS_MAX},
}};

}  // namespace

void GameOptions::Sync() {
    PreferenceStore& store = PreferenceStore::Instance();
    for (const BoolOption& option : BOOL_OPTIONS) {
        *option.field = store.GetInt(option.key, option.defaultValue) == 1;
    }
    for (const IntOption& option : INT_OPTIONS) {
        // A stored CellsNum of 13 lies above 12 and reads as 1, the default, not as the nearest
        // limit.
        const int32_t stored = store.GetInt(option.key, option.defaultValue);
        *option.field = stored >= option.minValue && stored <= option.maxValue ? stored : option.defaultValue;
    }
    largeNotes = store.GetInt(OPT_LARGE_NOTES, 0) == 1;
    // Automatic notes never survive a restart, although Flush stores the option.
    autoFillNotes = false;
}

void GameOptions::Flush() {
    PreferenceStore& store = PreferenceStore::Instance();
    for (const BoolOption& option : BOOL_OPTIONS) store.SetInt(option.key, *option.field ? 1 : 0);
    for (const IntOption& option : INT_OPTIONS) store.SetInt(option.key, *option.field);
    store.SetInt(OPT_LARGE_NOTES, largeNotes ? 1 : 0);
    // Calls the store directly and not GameManager::FlushStore(), so an open SaveBatch does not
    // defer this flush.
    store.Flush();
}

void GameOptions::ResetProcessState() { processFields = {}; }
