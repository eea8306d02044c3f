/*
 * Checks how the game options travel between their static fields and the preference store: Sync
 * reads the store into the fields and Flush writes the fields out. Most tests put raw integers in
 * the store, call Sync and compare the fields, which shows how missing, odd or out-of-range values
 * are read. A table pairs each on/off key with its field so that one loop can cover them, and the
 * store used here also records the order of writes. The fields are shared by the whole process, so
 * they are reset before and after each test.
 */
#include "model/game_options.h"
#include "platform/memory_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

// Records the order of writes and flushes.
class RecordingStore : public MemoryPreferenceStore {
public:
    std::vector<std::string> events;
    void SetInt(std::string_view key, int32_t value) override {
        events.push_back(std::string(key));
        MemoryPreferenceStore::SetInt(key, value);
    }
    // Reports success without calling the base class; it adds a marker to the same list as the
    // keys, so the list shows whether the flush came after the writes.
    bool Flush() override {
        events.push_back("flush");
        return true;
    }
};

// The pointer refers to the live static field, so one table serves for setting options as well as
// for reading them back.
struct BoolField {
    std::string_view key;
    bool* field;
};

// The order matters: a test below stores the entries up to OPT_BOARD_CHECK and leaves out the
// rest, so the player aids must stay together at the end. A new on/off option needs a row here to
// be covered by the loops.
const BoolField BOOL_FIELDS[] = {
    {GameOptions::OPT_RIGHT_HANDED, &GameOptions::rightHanded},
    {GameOptions::OPT_HIGHLIGHT_CLASH, &GameOptions::highlightClash},
    {GameOptions::OPT_HIGHLIGHT_GROUP, &GameOptions::highlightGroup},
    {GameOptions::OPT_HIGHLIGHT_DIGITS, &GameOptions::highlightDigits},
    {GameOptions::OPT_HIDE_DONE_DIGITS, &GameOptions::hideDoneDigits},
    {GameOptions::OPT_AUTO_FILL_NOTES, &GameOptions::autoFillNotes},
    {GameOptions::OPT_AUTO_CLEAR_NOTES, &GameOptions::autoClearNotes},
    {GameOptions::OPT_WIN_ANIM, &GameOptions::winAnim},
    {GameOptions::OPT_CONFIRM_HINTS, &GameOptions::confirmHints},
    {GameOptions::OPT_SHOW_TIMER, &GameOptions::showTimer},
    {GameOptions::OPT_BOARD_CHECK, &GameOptions::boardCheck},
    {GameOptions::OPT_SHOW_MISTAKES, &GameOptions::showMistakes},
    {GameOptions::OPT_DIGIT_FIRST, &GameOptions::digitFirst},
    {GameOptions::OPT_DIGITS_LEFT, &GameOptions::digitsLeft},
};

class GameOptionsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the store starts empty and its event list
    // does too.
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    void SetUp() override {
        GameOptions::ResetProcessState();
        PreferenceStore::Install(store);
    }
    void TearDown() override {
        PreferenceStore::Install(nullptr);
        GameOptions::ResetProcessState();
    }
};

TEST_F(GameOptionsTest, FirstStartGivesTheDefaults) {
    GameOptions::Sync();
    EXPECT_TRUE(GameOptions::rightHanded);
    EXPECT_TRUE(GameOptions::highlightClash);
    EXPECT_TRUE(GameOptions::highlightGroup);
    EXPECT_TRUE(GameOptions::highlightDigits);
    EXPECT_FALSE(GameOptions::hideDoneDigits);
    EXPECT_FALSE(GameOptions::autoFillNotes);
    EXPECT_FALSE(GameOptions::autoClearNotes);
    EXPECT_TRUE(GameOptions::winAnim);
    EXPECT_TRUE(GameOptions::confirmHints);
    EXPECT_TRUE(GameOptions::showTimer);
    EXPECT_TRUE(GameOptions::boardCheck);
    EXPECT_FALSE(GameOptions::showMistakes);
    EXPECT_FALSE(GameOptions::digitFirst);
    EXPECT_TRUE(GameOptions::digitsLeft);
    EXPECT_EQ(GameOptions::cellsNum, 1);
    EXPECT_EQ(GameOptions::tableNum, 2);
    EXPECT_EQ(GameOptions::swirlNum, 1);
    EXPECT_FALSE(GameOptions::largeNotes);
    // Unlike its start value of -1, an absent privacy state reads as "to check".
    EXPECT_EQ(GameOptions::privPolState, GameOptions::PRIV_POL_CHECK);
    // Defaults are given without being written back, so an option the player never stored still
    // follows its default later.
    EXPECT_TRUE(store->Keys().empty());
}

// Exactly 1 is on; anything else stored, including other "true-looking" numbers, is off.
TEST_F(GameOptionsTest, OnlyTheValueOneReadsAsOn) {
    for (const int32_t stored : {1, 0, 2, -1, 255}) {
        for (const BoolField& option : BOOL_FIELDS) store->SetInt(option.key, stored);
        GameOptions::Sync();
        for (const BoolField& option : BOOL_FIELDS) {
            // The automatic notes option is the exception: it reads as off even when 1 is stored.
            const bool expected = stored == 1 && option.key != GameOptions::OPT_AUTO_FILL_NOTES;
            EXPECT_EQ(*option.field, expected) << option.key << " stored as " << stored;
        }
    }
}

// Options stored before the player aids existed keep their values; the aids take their defaults.
TEST_F(GameOptionsTest, OlderStoredOptionsLeaveTheAidsAtTheirDefaults) {
    for (const BoolField& option : BOOL_FIELDS) {
        // Stopping at the first aid leaves ten keys stored as 0 and four absent. Show mistakes and
        // digit first default to off, so the proof lies in board check and digits left, which must
        // come out on.
        if (option.key == GameOptions::OPT_BOARD_CHECK) break;
        store->SetInt(option.key, 0);
    }
    GameOptions::Sync();
    EXPECT_FALSE(GameOptions::rightHanded);
    EXPECT_FALSE(GameOptions::showTimer);
    EXPECT_TRUE(GameOptions::boardCheck);
    EXPECT_FALSE(GameOptions::showMistakes);
    EXPECT_FALSE(GameOptions::digitFirst);
    EXPECT_TRUE(GameOptions::digitsLeft);
}

TEST_F(GameOptionsTest, AutomaticNotesNeverSurviveARestart) {
    GameOptions::autoFillNotes = true;
    GameOptions::Flush();
    // The 1 does reach the store, so it is Sync that turns the option off, not Flush that skips
    // it.
    EXPECT_EQ(store->GetInt(GameOptions::OPT_AUTO_FILL_NOTES), 1);
    GameOptions::Sync();
    EXPECT_FALSE(GameOptions::autoFillNotes);
}

TEST_F(GameOptionsTest, StoredIntegersOutsideTheirRangeReadAsTheDefault) {
    struct Case {
        std::string_view key;
        int32_t stored;
        // Points at the live field, so it has to be read after Sync, not when the table is built.
        const int32_t* field;
        int32_t expected;
    };
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();  // what a stored INT64_MIN reads as
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    // The cases probe both sides of a limit: 12 is kept for cellsNum while 13 falls back to 1.
    // Such a fallback after an accepted value also shows that Sync assigns the default; had it
    // merely skipped the bad number, the 12 from the case before would remain.
    const Case cases[] = {
        {GameOptions::OPT_CELLS_NUM, MIN, &GameOptions::cellsNum, 1},
        {GameOptions::OPT_CELLS_NUM, 0, &GameOptions::cellsNum, 1},
        {GameOptions::OPT_CELLS_NUM, 12, &GameOptions::cellsNum, 12},
        {GameOptions::OPT_CELLS_NUM, 13, &GameOptions::cellsNum, 1},
        {GameOptions::OPT_TABLE_NUM, MAX, &GameOptions::tableNum, 2},
        {GameOptions::OPT_TABLE_NUM, 20, &GameOptions::tableNum, 20},
        {GameOptions::OPT_TABLE_NUM, -1, &GameOptions::tableNum, 2},
        {GameOptions::OPT_SWIRL_NUM, 0, &GameOptions::swirlNum, 0},
        {GameOptions::OPT_SWIRL_NUM, MIN, &GameOptions::swirlNum, 1},
        {GameOptions::OPT_PRIV_POL_STATE, GameOptions::PRIV_POL_NOT_EU, &GameOptions::privPolState,
         GameOptions::PRIV_POL_NOT_EU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        // The store is shared by the cases, so earlier keys keep their last number, but each case
        // looks just at the field whose key it has written.
        store->SetInt(c.key, c.stored);
        GameOptions::Sync();
        EXPECT_EQ(*c.field, c.expected);
    }
}

TEST_F(GameOptionsTest, FlushThenSyncGivesBackEveryField) {
    // Every field away from its default.
    for (const BoolField& option : BOOL_FIELDS) *option.field = !*option.field;
    GameOptions::privPolState = GameOptions::PRIV_POL_ACCEPTED;
    GameOptions::cellsNum = 3;
    GameOptions::tableNum = 17;
    GameOptions::swirlNum = 4;
    GameOptions::largeNotes = true;
    // The values are copied before the reset, because the table points at the very fields that
    // ResetProcessState overwrites.
    std::vector<bool> flushed;
    for (const BoolField& option : BOOL_FIELDS) flushed.push_back(*option.field);

    GameOptions::Flush();
    // Without this reset the fields would still hold the flipped values, and the checks would pass
    // even if Sync read nothing.
    GameOptions::ResetProcessState();
    GameOptions::Sync();

    for (size_t i = 0; i < std::size(BOOL_FIELDS); ++i) {
        // Automatic notes start off, so flipping makes them true: the store must hold 1 for them
        // while the field comes back false.
        const bool expected = BOOL_FIELDS[i].key == GameOptions::OPT_AUTO_FILL_NOTES ? false : flushed[i];
        EXPECT_EQ(*BOOL_FIELDS[i].field, expected) << BOOL_FIELDS[i].key;
        // The fallback of -1 is neither of the stored forms, so a key that was never written fails
        // here and cannot pass for an option that is off.
        EXPECT_EQ(store->GetInt(BOOL_FIELDS[i].key, -1), flushed[i] ? 1 : 0) << BOOL_FIELDS[i].key;
    }
    EXPECT_EQ(GameOptions::privPolState, GameOptions::PRIV_POL_ACCEPTED);
    EXPECT_EQ(GameOptions::cellsNum, 3);
    EXPECT_EQ(GameOptions::tableNum, 17);
    EXPECT_EQ(GameOptions::swirlNum, 4);
    EXPECT_TRUE(GameOptions::largeNotes);
    EXPECT_EQ(store->GetInt(GameOptions::OPT_LARGE_NOTES, -1), 1);
}

// Large notes came later: data without the key reads as off, only 1 reads as on.
TEST_F(GameOptionsTest, LargeNotesAreOffUnlessStoredAsOne) {
    // Naming std::pair in the first element settles the list's type, so the others can be bare
    // braces. The 1 comes first, so the following 0 has to switch the field off again.
    for (const auto& [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        store->SetInt(GameOptions::OPT_LARGE_NOTES, stored);
        GameOptions::Sync();
        EXPECT_EQ(GameOptions::largeNotes, on) << stored;
    }
}

TEST_F(GameOptionsTest, FlushWritesEveryKeyInOrderThenFlushesTheStore) {
    GameOptions::Flush();
    // The key names are spelled out and not taken from the constants, so renaming a key, which
    // would orphan the players' stored options, fails here. The match is exact: an extra write, a
    // second flush or a changed order fails as well.
    EXPECT_THAT(store->events,
                ElementsAreArray({"RightHanded", "HighlightClash", "HighlightGroup", "HighlightDigits", "HideDoneDigits",
                                  "AutoFillNotes", "AutoClearNotes", "WinAnim", "ConfirmHints", "ShowTimer", "BoardCheck",
                                  "ShowMistakes", "DigitFirst", "DigitsLeft", "PpState",
                                  "CellsNum", "TableNum", "SwirlNum", "LargeNotes", "flush"}));
}

}  // namespace
