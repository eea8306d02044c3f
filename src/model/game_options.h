#pragma once

#include "engine/process_state.h"
#include "model/color.h"

#include <array>
#include <cstdint>
#include <string_view>

// The player's options, process-wide, each mirrored as an integer under its own key in the
// preference store. Readers consult the fields whenever they need them.
class GameOptions {
public:
    static constexpr std::string_view OPT_RIGHT_HANDED = "RightHanded";
    static constexpr std::string_view OPT_HIGHLIGHT_CLASH = "HighlightClash";
    static constexpr std::string_view OPT_HIGHLIGHT_GROUP = "HighlightGroup";
    static constexpr std::string_view OPT_HIGHLIGHT_DIGITS = "HighlightDigits";
    static constexpr std::string_view OPT_HIDE_DONE_DIGITS = "HideDoneDigits";
    static constexpr std::string_view OPT_AUTO_FILL_NOTES = "AutoFillNotes";
    static constexpr std::string_view OPT_AUTO_CLEAR_NOTES = "AutoClearNotes";
    static constexpr std::string_view OPT_WIN_ANIM = "WinAnim";
    static constexpr std::string_view OPT_CONFIRM_HINTS = "ConfirmHints";
    static constexpr std::string_view OPT_SHOW_TIMER = "ShowTimer";
    static constexpr std::string_view OPT_BOARD_CHECK = "BoardCheck";
    static constexpr std::string_view OPT_SHOW_MISTAKES = "ShowMistakes";
    static constexpr std::string_view OPT_DIGIT_FIRST = "DigitFirst";
    static constexpr std::string_view OPT_DIGITS_LEFT = "DigitsLeft";
    static constexpr std::string_view OPT_PRIV_POL_STATE = "PpState";
    static constexpr std::string_view OPT_CELLS_NUM = "CellsNum";
    static constexpr std::string_view OPT_TABLE_NUM = "TableNum";
    static constexpr std::string_view OPT_SWIRL_NUM = "SwirlNum";
    // Added later: read and written after the others, absent in older data (off).
    static constexpr std::string_view OPT_LARGE_NOTES = "LargeNotes";

    // Values of privPolState.
    static constexpr int32_t PRIV_POL_CHECK = 0;
    static constexpr int32_t PRIV_POL_ACCEPTED = 1;
    static constexpr int32_t PRIV_POL_NOT_EU = 2;

    // The options with their values at process start.
    struct ProcessFields {
        bool rightHanded = true;
        bool highlightClash = true;
        bool highlightGroup = true;
        bool highlightDigits = true;
        bool hideDoneDigits = false;
        bool autoFillNotes = false;
        bool autoClearNotes = false;
        bool winAnim = true;
        bool confirmHints = true;
        bool showTimer = true;
        // Player aids: a hint first checks the board against the solution; digits that differ from
        // it show as clashes; a chosen digit key places its digit on each tapped cell; each digit
        // key shows how many of its digit are still to place.
        bool boardCheck = true;
        bool showMistakes = false;
        bool digitFirst = false;
        bool digitsLeft = true;
        int32_t privPolState = -1;
        // Cell style, 1-based.
        int32_t cellsNum = 1;
        // Table colour, an index into TABLE_COLORS and TOOL_TEXT_COLORS.
        int32_t tableNum = 2;
        // Background effect, 1 = none.
        int32_t swirlNum = 1;
        // Notes drawn larger: a cell with up to four notes shows only those, twice the size.
        bool largeNotes = false;
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    // Each option under its own name.
    static inline bool& rightHanded = processFields.rightHanded;
    static inline bool& highlightClash = processFields.highlightClash;
    static inline bool& highlightGroup = processFields.highlightGroup;
    static inline bool& highlightDigits = processFields.highlightDigits;
    static inline bool& hideDoneDigits = processFields.hideDoneDigits;
    static inline bool& autoFillNotes = processFields.autoFillNotes;
    static inline bool& autoClearNotes = processFields.autoClearNotes;
    static inline bool& winAnim = processFields.winAnim;
    static inline bool& confirmHints = processFields.confirmHints;
    static inline bool& showTimer = processFields.showTimer;
    static inline bool& boardCheck = processFields.boardCheck;
    static inline bool& showMistakes = processFields.showMistakes;
    static inline bool& digitFirst = processFields.digitFirst;
    static inline bool& digitsLeft = processFields.digitsLeft;
    static inline int32_t& privPolState = processFields.privPolState;
    static inline int32_t& cellsNum = processFields.cellsNum;
    static inline int32_t& tableNum = processFields.tableNum;
    static inline int32_t& swirlNum = processFields.swirlNum;
    static inline bool& largeNotes = processFields.largeNotes;

    // Background colour of each table; tables 9-20 also lay a tiled picture over it.
    static constexpr std::array<Color, 21> TABLE_COLORS = {{
        {0.0f, 0.0f, 0.0f, 0.0f},  {0.4f, 0.0f, 0.0f, 1.0f},  {0.0f, 0.4f, 0.0f, 1.0f},
        {0.0f, 0.0f, 0.4f, 1.0f},  {0.2f, 0.2f, 0.2f, 1.0f},  {0.0f, 0.0f, 0.0f, 1.0f},
        {0.4f, 0.0f, 0.6f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f},  {0.0f, 0.6f, 0.6f, 1.0f},
        {0.4f, 0.27f, 0.0f, 1.0f}, {0.4f, 0.27f, 0.0f, 1.0f}, {0.4f, 0.27f, 0.0f, 1.0f},
        {0.4f, 0.4f, 0.4f, 1.0f},  {0.0f, 0.4f, 0.0f, 1.0f},  {0.4f, 0.0f, 0.6f, 1.0f},
        {0.0f, 0.0f, 0.4f, 1.0f},  {0.4f, 0.0f, 0.0f, 1.0f},  {0.8f, 0.0f, 0.0f, 1.0f},
        {0.0f, 0.6f, 0.6f, 1.0f},  {0.0f, 0.4f, 0.0f, 1.0f},  {0.8f, 0.4f, 0.6f, 1.0f},
    }};
    // Toolbar text colour on each table.
    static constexpr std::array<Color, 21> TOOL_TEXT_COLORS = {{
        {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.8f, 1.0f},
        {0.6f, 0.8f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.4f, 1.0f}, {0.0f, 0.0f, 0.4f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, 0.6f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
        {0.6f, 0.8f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
        {0.0f, 0.0f, 0.4f, 1.0f}, {1.0f, 1.0f, 0.8f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f},
    }};

    // Reads every option from the preference store; absent keys give their defaults. A boolean
    // is on exactly when its stored value is 1. autoFillNotes always starts off.
    static void Sync();
    // Writes every option to the preference store and flushes it.
    static void Flush();

    // Puts every field back to its value at process start (tests).
    static void ResetProcessState();
};

inline GameOptions::ProcessFields GameOptions::processFields;
// A reset of the process puts the options back, in every program that uses them.
inline const bool gameOptionsResetAdded = ProcessState::AddReset("GameOptions", &GameOptions::ResetProcessState);
