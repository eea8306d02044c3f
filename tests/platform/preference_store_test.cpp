/*
 * Holds the memory and SQLite preference stores to one contract, then checks the shared instance.
 * Each PreferenceStoreTest case runs once per StoreKind, on a new store in its own temporary
 * folder, and sees it only through the PreferenceStore interface. A difference between the two
 * kinds therefore shows up as a failure of one of them. The last test covers which store Instance
 * gives before and after Install.
 */
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "platform/sqlite_preference_store.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using ::testing::ElementsAre;

namespace {

// One implementation under test, made fresh for each case.
struct StoreKind {
    const char* name;
    // Takes the test's folder; the memory kind ignores it.
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& folder)> make;
    // GoogleTest finds this by argument lookup and prints the name for a failing parameter instead
    // of its raw bytes.
    friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Declared before the store because members are built in order and destroyed in reverse: the
    // folder exists when make runs and outlives the store.
    TempFolder folder;
    std::unique_ptr<PreferenceStore> store = GetParam().make(folder.Path());
};

TEST_P(PreferenceStoreTest, AbsentKeysGiveTheDefaults) {
    EXPECT_FALSE(store->HasKey("gs"));
    EXPECT_EQ(store->GetInt("gs", 42), 42);
    EXPECT_EQ(store->GetString("gs", "none"), "none");
    EXPECT_EQ(store->GetString("gs"), "");
    EXPECT_TRUE(store->Keys().empty());
}

TEST_P(PreferenceStoreTest, KeepsValuesExactlyAndByKind) {
    // The length is given because a string built from the literal alone would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    const std::string longText(200000, 'x');
    store->SetInt("max", std::numeric_limits<int32_t>::max());
    store->SetInt("min", std::numeric_limits<int32_t>::min());
    store->SetString("empty", "");
    store->SetString("nul", withNul);
    store->SetString("long", longText);
    store->SetString("utf8", "Grüße ✓");
    store->SetString("digits", "7");

    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty string counts as a value, so the default is not used.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("long"), longText);
    EXPECT_EQ(store->GetString("utf8"), "Grüße ✓");
    // A string is not read as a number, nor a number as a string.
    EXPECT_EQ(store->GetInt("digits", -1), -1);
    EXPECT_EQ(store->GetString("max", "default"), "default");
}

TEST_P(PreferenceStoreTest, SetReplacesValueAndKind) {
    store->SetInt("k", 1);
    store->SetInt("k", 2);
    EXPECT_EQ(store->GetInt("k"), 2);
    store->SetString("k", "text");
    EXPECT_EQ(store->GetString("k"), "text");
    // The new string replaces the number rather than standing beside it, so reading an int falls
    // back to the default and Keys lists "k" once.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_THAT(store->Keys(), ElementsAre("k"));
}

TEST_P(PreferenceStoreTest, DeleteRemovesOnlyThatKey) {
    store->SetInt("a", 1);
    store->SetString("b", "2");
    store->DeleteKey("a");
    // Deleting a key that was never set does nothing.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    EXPECT_THAT(store->Keys(), ElementsAre("b"));
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
}

TEST_P(PreferenceStoreTest, KeysListsEveryKeyInOrder) {
    for (const char* key : {"s11", "gs", "RightHanded", "lastPuzzleId"}) store->SetInt(key, 0);
    // The order is by byte value, not by insertion or alphabet: capital R sorts before every
    // lowercase letter.
    EXPECT_THAT(store->Keys(), ElementsAre("RightHanded", "gs", "lastPuzzleId", "s11"));
}

TEST_P(PreferenceStoreTest, FlushKeepsWhatReadsSee) {
    EXPECT_TRUE(store->Flush());  // nothing to write
    store->SetInt("a", 1);
    store->SetString("b", "two");
    ASSERT_TRUE(store->Flush());
    // "a" has already been flushed, so this deletion has to be carried by the second flush, along
    // with the new "c".
    store->DeleteKey("a");
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_EQ(store->GetInt("c"), 3);
    EXPECT_THAT(store->Keys(), ElementsAre("b", "c"));
}

// The last argument names each run after its kind, as in
// Implementations/PreferenceStoreTest.SetReplacesValueAndKind/Sqlite. GoogleTest accepts only
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Implementations, PreferenceStoreTest,
    ::testing::Values(
        StoreKind{"Memory", [](const std::filesystem::path&) { return std::make_unique<MemoryPreferenceStore>(); }},
        StoreKind{"Sqlite",
                  [](const std::filesystem::path& folder) { return std::make_unique<SqlitePreferenceStore>(folder); }}),
    [](const ::testing::TestParamInfo<StoreKind>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(PreferenceStoreInstance, IsInMemoryUntilAnotherIsInstalled) {
    // Clears whatever an earlier test may have installed, so the test does not depend on run
    // order.
    PreferenceStore::Install(nullptr);
    PreferenceStore::Instance().SetInt("k", 1);
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&PreferenceStore::Instance()), nullptr);

    // The test holds its own reference, so the store stays alive after it is removed and its
    // address cannot be reused by the new one compared below.
    auto installed = std::make_shared<MemoryPreferenceStore>();
    PreferenceStore::Install(installed);
    EXPECT_EQ(&PreferenceStore::Instance(), installed.get());
    EXPECT_FALSE(PreferenceStore::Instance().HasKey("k"));

    // Removing the store gives a fresh, empty one.
    PreferenceStore::Install(nullptr);
    EXPECT_NE(&PreferenceStore::Instance(), installed.get());
    // The "k" set at the start is gone too: the first in-memory store does not come back.
    EXPECT_TRUE(PreferenceStore::Instance().Keys().empty());
}

}  // namespace
