/*
 * Pins the achievement table, the reports that earn its items, the banner queue, the stored text
 * of the states and the leaderboard ids of each platform. Achieved marks the items a report earns
 * as done, makes a following item visible and queues the earned ones; a newly made queue asks the
 * live GameManager instance to start the banner routine, which a recorder answers here. Table,
 * queue, instance pointer and platform are static, so the fixture resets them around each test. A
 * stored state is a run of type:goal:state entries separated by commas, with the enums written as
 * numbers.
 */
#include "model/game_manager.h"
#include "progress/achievements.h"
#include "services/social_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AchType = Achievements::AchType;
using AchState = Achievements::AchState;
using Item = Achievements::Item;
using Platform = SocialAPI::Platform;

// Stands in for the window's live instance and counts the routines it is asked to start.
class RoutineCounter : public GameManager::Instance {
public:
    // The overrides note a name and run nothing, so the queue stays as Achieved left it until a
    // test drops it itself.
    void StartAchBanners() override { started.emplace_back("ShowAchBanners"); }
    void StartSaveRetries() override { started.emplace_back("RetrySaves"); }
    void StartKeptAsideNotice() override { started.emplace_back("ShowKeptAside"); }
    void StartMovedAsideNotice() override { started.emplace_back("ShowMovedAside"); }
    std::vector<std::string> started;
};

// Each test starts from the fresh table, no banner pending, a live instance that counts routine
// starts, and an undecided platform.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance is installed after the reset, so the reset cannot undo it.
        ProcessState::ResetAll();
        GameManager::inst = &instance;
    }
    void TearDown() override {
        // GoogleTest destroys the fixture only after TearDown, so `instance` is still alive while
        // the reset runs.
        ProcessState::ResetAll();
    }

    // Finds an item by its exact name. An unknown name fails the test but still returns the first
    // item, so the caller has a valid reference; this needs a table that is not empty.
    static const Item& Named(const std::string& name) {
        for (const Item& item : Achievements::allItems) {
            if (item.name == name) return item;
        }
        ADD_FAILURE() << "no achievement " << name;
        return Achievements::allItems.front();
    }

    static std::string Saved() {
        // A new string for each call keeps text from an earlier save out of the result.
        std::string builder;
        return Achievements::SaveState(builder);
    }

    // Names of the items whose state changed to `state` since `before`.
    static std::vector<std::string> BecameState(const std::vector<AchState>& before, AchState state) {
        // Items are matched by index, so `before` must come from States() on a table of the same
        // size and order. The names come out in table order, which need not be the order of
        // earning.
        std::vector<std::string> names;
        for (size_t i = 0; i < before.size(); ++i) {
            const Item& item = Achievements::allItems[i];
            if (item.state == state && before[i] != state) names.push_back(item.name);
        }
        return names;
    }

    // Copies the states by value, so a later report does not change a snapshot already taken.
    static std::vector<AchState> States() {
        std::vector<AchState> states;
        for (const Item& item : Achievements::allItems) states.push_back(item.state);
        return states;
    }

    // GameManager::inst points at this member, so it must live as long as code under test may use
    // that pointer.
    RoutineCounter instance;
};

TEST_F(AchievementsTest, TableHoldsTheItemsInOrder) {
    struct Case {
        size_t number;  // 1-based, as in the table
        AchType type;
        int goal;
        const char* name;
        const char* desc;
    };
    const std::vector<Case> cases = {
        {1, AchType::Jungle, 1, "Jungle Frog", "Complete a Jungle Pyramid floor 1 puzzle."},
        {8, AchType::Jungle, 8, "Jungle Tiger", "Complete a Jungle Pyramid floor 8 puzzle."},
        {9, AchType::Jungle, 9, "Advanced Jungle", "Complete an Advanced Jungle Pyramid."},
        {10, AchType::Jungle, 10, "Ultra Jungle", "Complete an Ultra Jungle Pyramid."},
        {11, AchType::Jungle, 11, "Hyper Jungle", "Complete a Hyper Jungle Pyramid."},
        {12, AchType::Jungle, 12, "Extreme Jungle", "Complete an Extreme Jungle Pyramid."},
        {13, AchType::Ocean, 1, "Ocean Crab", "Complete an Ocean Pyramid floor 1 puzzle."},
        {30, AchType::Mountain, 6, "Mountain Cougar", "Complete a Mountain Pyramid floor 6 puzzle."},
        {41, AchType::Desert, 5, "Desert Kangaroo", "Complete a Desert Pyramid floor 5 puzzle."},
        {55, AchType::Arctic, 7, "Arctic Shark", "Complete an Arctic Pyramid floor 7 puzzle."},
        {72, AchType::Volcano, 12, "Extreme Volcano", "Complete an Extreme Volcano Pyramid."},
        {73, AchType::Level, 1, "Apprentice Solver", "Complete a gentle Sudoku puzzle."},
        {85, AchType::Completes, 1000, "Grand Complete", "Complete 1000 Sudoku puzzles."},
        {90, AchType::Time, 2, "Speedy Jaguar", "Complete a Sudoku puzzle in 2 minutes."},
        {98, AchType::Stars, 250, "Star Multiverse", "Get 250 stars by completing daily Sudokus."},
        {99, AchType::Custom, 1, "Custom Maker", "Enter and save a valid custom Sudoku"},
        {104, AchType::Solver, 3, "Mystery Seeker", "Use the Sudoku solver to solve entered puzzle."},
    };
    // An assertion rather than an expectation, because the loop below indexes up to item 104 and
    // must not run past a shorter table.
    ASSERT_EQ(Achievements::allItems.size(), 104u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const Item& item = Achievements::allItems[c.number - 1];
        EXPECT_EQ(item.type, c.type);
        EXPECT_EQ(item.goal, c.goal);
        EXPECT_EQ(item.name, c.name);
        EXPECT_EQ(item.desc, c.desc);
    }
}

TEST_F(AchievementsTest, FreshTableSavesTheSixteenVisibleItems) {
    // Hidden items are left out, so 16 of the 104 appear, in table order. The first entry, 5:1:1,
    // is type 5 (Jungle), goal 1, state 1 (Visible); the load cases further down show 0 as Hidden
    // and 2 as Done.
    EXPECT_EQ(Saved(), "5:1:1,6:1:1,7:1:1,8:1:1,9:1:1,10:1:1,1:1:1,1:2:1,1:3:1,1:4:1,1:5:1,"
                       "2:5:1,3:20:1,4:1:1,11:1:1,12:1:1,");
    // The queue is null until something is earned, not merely empty, so tests check it before they
    // dereference it.
    EXPECT_FALSE(Achievements::bannerQueue);
}

TEST_F(AchievementsTest, ReportsEarnRunsAndRevealTheNextItem) {
    struct Case {
        const char* name;
        const char* loaded;  // stored states applied first
        AchType type;
        int val;
        std::vector<std::string> earned;
        std::vector<std::string> revealed;
    };
    // Counts earn each goal up to the value: 7 completes reach goal 5 but not 10. Times earn the
    // goals not below the value, so 4 minutes earns three items and 25 none. Floors and levels
    // earn just the item with that goal: Ocean 3 gives Ocean Octopus and leaves floors 1 and 2
    // unearned.
    const std::vector<Case> cases = {
        {"level", "", AchType::Level, 3, {"Talented Solver"}, {}},
        {"count past the first goal", "", AchType::Completes, 7, {"Few Complete"}, {"Several Complete"}},
        {"count past four goals", "", AchType::Completes, 50,
         {"Few Complete", "Several Complete", "Loads Complete", "Many Complete"}, {"Numerous Complete"}},
        {"run broken by an earlier earned item", "2:10:2,", AchType::Completes, 20,
         {"Few Complete", "Loads Complete"}, {"Many Complete"}},
        {"time goals descend", "", AchType::Time, 4, {"Speedy Hare", "Speedy Falcon", "Speedy Antelope"},
         {"Speedy Gazelle"}},
        {"too slow", "", AchType::Time, 25, {}, {}},
        {"no star yet", "", AchType::Stars, 0, {}, {}},
        {"hidden floor earned directly", "", AchType::Ocean, 3, {"Ocean Octopus"}, {"Ocean Turtle"}},
        {"advanced pyramid", "", AchType::Jungle, 9, {"Advanced Jungle"}, {"Ultra Jungle"}},
        {"last of its type", "", AchType::Custom, 3, {"Custom Solver"}, {}},
        {"solver milestone", "", AchType::Solver, 2, {"History Seeker"}, {"Mystery Seeker"}},
        {"another type's goal", "", AchType::Desert, 12, {"Extreme Desert"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh table, items done in one case could not be earned again in the next.
        Achievements::Reset();
        Achievements::LoadState(c.loaded);
        // Taken after loading, so stored states do not count as earned. Only the end points are
        // compared: an item that goes from Hidden to Done counts as earned, not also as revealed.
        const std::vector<AchState> before = States();
        EXPECT_EQ(Achievements::Achieved(c.type, c.val), !c.earned.empty());
        EXPECT_EQ(BecameState(before, AchState::Done), c.earned);
        EXPECT_EQ(BecameState(before, AchState::Visible), c.revealed);
    }
}

TEST_F(AchievementsTest, EarnedItemsQueueBannersAndStartTheRoutineOnce) {
    // Ten completes earn goals 5 and 10 in one report, so the queue already holds two items when
    // the level report adds the third.
    EXPECT_TRUE(Achievements::Achieved(AchType::Completes, 10));
    EXPECT_TRUE(Achievements::Achieved(AchType::Level, 2));
    ASSERT_TRUE(Achievements::bannerQueue);
    std::vector<std::string> queued;
    for (const Item* item : *Achievements::bannerQueue) queued.push_back(item->name);
    EXPECT_EQ(queued, (std::vector<std::string>{"Few Complete", "Several Complete", "Capable Solver"}));
    // The second report finds the queue in place and only appends to it; a second start would have
    // two routines showing the same banners.
    EXPECT_EQ(instance.started, std::vector<std::string>{"ShowAchBanners"});

    // The same report again earns nothing and queues nothing.
    EXPECT_FALSE(Achievements::Achieved(AchType::Completes, 10));
    EXPECT_EQ(Achievements::bannerQueue->size(), 3u);

    // Once the routine has dropped the queue, the next earned item starts a new one.
    Achievements::bannerQueue.reset();
    EXPECT_TRUE(Achievements::Achieved(AchType::Solver, 1));
    EXPECT_EQ(Achievements::bannerQueue->size(), 1u);
    // The total includes the first start, so 2 means exactly one more for the new queue.
    EXPECT_EQ(instance.started.size(), 2u);
}

TEST_F(AchievementsTest, EarningWorksWithoutAWindow) {
    // With no instance nobody can start the routine, yet the item is still earned and waits in the
    // queue.
    GameManager::inst = nullptr;
    EXPECT_TRUE(Achievements::Achieved(AchType::Level, 5));
    ASSERT_TRUE(Achievements::bannerQueue);
    EXPECT_EQ(Achievements::bannerQueue->size(), 1u);
}

TEST_F(AchievementsTest, LoadStateAppliesStoredStates) {
    struct Case {
        const char* stored;
        std::vector<std::pair<std::string, AchState>> expected;
    };
    const std::vector<Case> cases = {
        {"12:2:2,", {{"History Seeker", AchState::Done}, {"Mystery Seeker", AchState::Hidden}}},
        {"5:8:2,", {{"Jungle Tiger", AchState::Done}, {"Advanced Jungle", AchState::Visible}}},
        {"10:8:2,10:9:2,", {{"Advanced Volcano", AchState::Done}, {"Ultra Volcano", AchState::Hidden}}},
        {"6:7:2,", {{"Advanced Ocean", AchState::Hidden}}},
        {"1:1:0,4:1:2", {{"Apprentice Solver", AchState::Hidden}, {"Star Light", AchState::Done}}},
        // Malformed or unknown entries are skipped, the others still apply.
        {"1:2,x:1:2,99:1:2,1:3:7,3:20:x,4:5:2,",
         {{"Capable Solver", AchState::Visible},
          {"Talented Solver", AchState::Visible},
          {"Speedy Hare", AchState::Hidden},
          {"Star System", AchState::Done}}},
        {"", {{"Jungle Frog", AchState::Visible}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Achievements::Reset();
        Achievements::LoadState(c.stored);
        for (const auto& [name, state] : c.expected) EXPECT_EQ(Named(name).state, state) << name;
    }
}

TEST_F(AchievementsTest, SavedStatesLoadBackExactly) {
    Achievements::Achieved(AchType::Completes, 20);
    Achievements::Achieved(AchType::Arctic, 8);
    Achievements::Achieved(AchType::Time, 9);
    const std::string saved = Saved();
    const std::vector<AchState> states = States();

    // The reset makes the comparison mean something: without it the states would match even if
    // LoadState did nothing.
    Achievements::Reset();
    Achievements::LoadState(saved);
    // Comparing all states also covers items that the saved text leaves out because they are
    // hidden.
    EXPECT_EQ(States(), states);
    EXPECT_EQ(Saved(), saved);
}

TEST_F(AchievementsTest, LeaderIdsFollowThePlatform) {
    struct Case {
        Platform platform;
        int num;
        std::string id;
    };
    // IOS and Amazon expect plain words; Google, AltAndroid and NotMobile all read the Google
    // list. Valid numbers are 0 to 7, so 8 and -1 give an empty id instead of reading outside the
    // list.
    const std::vector<Case> cases = {
        {Platform::IOS, 7, "pyr_blocks"},
        {Platform::IOS, 0, "gentle"},
        {Platform::Amazon, 5, "daily"},
        {Platform::Amazon, 6, "pyramids"},
        {Platform::Google, 3, Achievements::googleLeaderIds[3]},
        {Platform::AltAndroid, 7, Achievements::googleLeaderIds[7]},
        {Platform::NotMobile, 4, Achievements::googleLeaderIds[4]},
        {Platform::IOS, 8, ""},
        {Platform::Google, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        SocialAPI::platform = c.platform;
        EXPECT_EQ(SocialAPI::GetLeaderId(c.num), c.id);
    }
    // The Google identifiers are eight distinct console identifiers, not the plain words.
    for (size_t i = 0; i < Achievements::googleLeaderIds.size(); ++i) {
        EXPECT_NE(Achievements::googleLeaderIds[i], Achievements::amazonLeaderIds[i]);
        // Comparing each id with the earlier ones covers every pair once, 28 pairs for eight ids.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(Achievements::googleLeaderIds[i], Achievements::googleLeaderIds[j]);
    }
}

}  // namespace
