/*
 * Builds the achievement table once from constant data and then changes only the items' states.
 * Achieved turns a reported value into earned items, reveals the next secret and queues pointers
 * to the earned items for the banners. SaveState and LoadState carry the states as text, keyed by
 * type and goal, and Reset puts the fresh states back. The order of the table is part of the
 * logic: items of one type have to stand together, from the easiest goal to the hardest, because
 * revealing works on the following item.
 */
#include "achievements.h"

#include "model/game_manager.h"
#include "model/stored_text.h"
#include "progress/gpgs_ids.h"

#include <set>
#include <utility>

namespace {

using AchType = Achievements::AchType;
using AchState = Achievements::AchState;
using Item = Achievements::Item;

// Each tower needs this many animal names: a missing one would be a null pointer when BuildItems
// joins the strings.
constexpr int FLOORS = 8;
// The first goal after the floors. It has to stay above FLOORS so that each pair of type and goal
// is unique, which FindItem and LoadState rely on.
constexpr int ADVANCED_GOAL = 9;

struct Tower {
    AchType type;
    const char* word;
    const char* article;  // before the tower word in a floor's description
    std::array<const char*, FLOORS> animals;
};

constexpr std::array<Tower, 6> TOWERS = {{
    {AchType::Jungle, "Jungle", "a", {"Frog", "Macaw", "Capybara", "Monkey", "Tapir", "Crocodile", "Cougar", "Tiger"}},
    {AchType::Ocean, "Ocean", "an", {"Crab", "Lobster", "Octopus", "Turtle", "Seal", "Dolphin", "Shark", "Whale"}},
    {AchType::Mountain, "Mountain", "a",
     {"Chinchilla", "Eagle", "Deer", "Panda", "Wolf", "Cougar", "Leopard", "Bear"}},
    {AchType::Desert, "Desert", "a",
     {"Gecko", "Hawk", "Armadillo", "Ostrich", "Kangaroo", "Camel", "Elephant", "Lion"}},
    {AchType::Arctic, "Arctic", "an", {"Rabbit", "Otter", "Fox", "Wolverine", "Reindeer", "Moose", "Shark", "Walrus"}},
    {AchType::Volcano, "Volcano", "a",
     {"Firefly", "Lizard", "Dwarf", "Golem", "Salamander", "Phoenix", "Giant", "Dragon"}},
}};

// The pyramids of levels 2-5 of a tower (goals 9-12): the name's prefix and the article before it.
constexpr std::array<std::pair<const char*, const char*>, 4> ADVANCED_PYRAMIDS = {{
    {"Advanced", "an"},
    {"Ultra", "an"},
    {"Hyper", "a"},
    {"Extreme", "an"},
}};

// Type and goal are the key of a stored record, so changing either makes existing records match
// another item or none. Name and description are not stored.
struct Entry {
    AchType type;
    int goal;
    const char* name;
    const char* desc;
};

// The achievements after the pyramid towers, in table order.
constexpr std::array<Entry, 32> OTHER_ITEMS = {{
    {AchType::Level, 1, "Apprentice Solver", "Complete a gentle Sudoku puzzle."},
    {AchType::Level, 2, "Capable Solver", "Complete an easy Sudoku puzzle."},
    {AchType::Level, 3, "Talented Solver", "Complete a medium Sudoku puzzle."},
    {AchType::Level, 4, "Adept Solver", "Complete a hard Sudoku puzzle."},
    {AchType::Level, 5, "Expert Solver", "Complete a master Sudoku puzzle."},
    {AchType::Completes, 5, "Few Complete", "Complete 5 Sudoku puzzles."},
    {AchType::Completes, 10, "Several Complete", "Complete 10 Sudoku puzzles."},
    {AchType::Completes, 20, "Loads Complete", "Complete 20 Sudoku puzzles."},
    {AchType::Completes, 50, "Many Complete", "Complete 50 Sudoku puzzles."},
    {AchType::Completes, 100, "Numerous Complete", "Complete 100 Sudoku puzzles."},
    {AchType::Completes, 200, "Multitude Complete", "Complete 200 Sudoku puzzles."},
    {AchType::Completes, 500, "Mass Complete", "Complete 500 Sudoku puzzles."},
    {AchType::Completes, 1000, "Grand Complete", "Complete 1000 Sudoku puzzles."},
    {AchType::Time, 20, "Speedy Hare", "Complete a Sudoku puzzle in 20 minutes."},
    {AchType::Time, 10, "Speedy Falcon", "Complete a Sudoku puzzle in 10 minutes."},
    {AchType::Time, 5, "Speedy Antelope", "Complete a Sudoku puzzle in 5 minutes."},
    {AchType::Time, 3, "Speedy Gazelle", "Complete a Sudoku puzzle in 3 minutes."},
    {AchType::Time, 2, "Speedy Jaguar", "Complete a Sudoku puzzle in 2 minutes."},
    {AchType::Stars, 1, "Star Light", "Get a star by completing a daily Sudoku."},
    {AchType::Stars, 5, "Star System", "Get 5 stars by completing daily Sudokus."},
    {AchType::Stars, 10, "Star Cluster", "Get 10 stars by completing daily Sudokus."},
    {AchType::Stars, 20, "Star Nova", "Get 20 stars by completing daily Sudokus."},
    {AchType::Stars, 50, "Star Quasar", "Get 50 stars by completing daily Sudokus."},
    {AchType::Stars, 100, "Star Cosmos", "Get 100 stars by completing daily Sudokus."},
    {AchType::Stars, 150, "Star Universe", "Get 150 stars by completing daily Sudokus."},
    {AchType::Stars, 250, "Star Multiverse", "Get 250 stars by completing daily Sudokus."},
    {AchType::Custom, 1, "Custom Maker", "Enter and save a valid custom Sudoku"},
    {AchType::Custom, 2, "Custom Player", "Play a saved custom Sudoku."},
    {AchType::Custom, 3, "Custom Solver", "Complete a saved custom Sudoku."},
    {AchType::Solver, 1, "Guide Seeker", "Use a hint point to get a hint."},
    {AchType::Solver, 2, "History Seeker", "Use the Sudoku solver to solve a puzzle #."},
    {AchType::Solver, 3, "Mystery Seeker", "Use the Sudoku solver to solve entered puzzle."},
}};

// The states of a fresh table: the level items and the first item of every other type are
// visible, the rest are secrets.
void ApplyInitialStates(std::vector<Item>& items) {
    std::set<AchType> seen;
    for (Item& item : items) {
        // insert reports true only for a type not met before, so the table order decides which
        // item of a type starts visible.
        const bool first = seen.insert(item.type).second;
        item.state = first || item.type == AchType::Level ? AchState::Visible : AchState::Hidden;
    }
}

// Each tower gives 8 floors and 4 further pyramids, so 6 * 12 + 32 = 104 items.
std::vector<Item> BuildItems() {
    std::vector<Item> items;
    for (const Tower& tower : TOWERS) {
        const std::string word = tower.word;
        for (int floor = 1; floor <= FLOORS; ++floor) {
            items.emplace_back(tower.type, floor, word + " " + tower.animals[floor - 1],
                               "Complete " + std::string(tower.article) + " " + word + " Pyramid floor " +
                                   std::to_string(floor) + " puzzle.");
        }
        // Goals run on from the floors. The second prefix in the Ocean tower gives goal 10, "Ultra
        // Ocean", with the text "Complete an Ultra Ocean Pyramid."
        int goal = ADVANCED_GOAL;
        for (const auto& [prefix, article] : ADVANCED_PYRAMIDS) {
            const std::string name = std::string(prefix) + " " + word;
            items.emplace_back(tower.type, goal++, name, "Complete " + std::string(article) + " " + name + " Pyramid.");
        }
    }
    for (const Entry& entry : OTHER_ITEMS) items.emplace_back(entry.type, entry.goal, entry.name, entry.desc);
    ApplyInitialStates(items);
    return items;
}

Item* FindItem(AchType type, int goal) {
    for (Item& item : Achievements::allItems) {
        if (item.type == type && item.goal == goal) return &item;
    }
    return nullptr;
}

}  // namespace

// The Google build's identifiers are the game-services ids, in leaderboard-number order.
const std::array<std::string, Achievements::NUM_LEADERBOARDS> Achievements::googleLeaderIds = {
    GPGSIds::leaderboard_gentle_sudokus, GPGSIds::leaderboard_easy_sudokus,
    GPGSIds::leaderboard_medium_sudokus, GPGSIds::leaderboard_hard_sudokus,
    GPGSIds::leaderboard_master_sudokus, GPGSIds::leaderboard_daily_sudokus,
    GPGSIds::leaderboard_pyramids_built, GPGSIds::leaderboard_pyramid_blocks,
};
const std::array<std::string, Achievements::NUM_LEADERBOARDS> Achievements::amazonLeaderIds = {
    "gentle", "easy", "medium", "hard", "master", "daily", "pyramids", "pyr_blocks",
};
// Copied during start-up in the order of definition, so the Amazon array has to stay above this
// one.
const std::array<std::string, Achievements::NUM_LEADERBOARDS> Achievements::iosLeaderIds = Achievements::amazonLeaderIds;

std::vector<Item> Achievements::allItems = BuildItems();

Achievements::Item::Item(AchType itemType, int itemGoal, std::string itemName, std::string itemDesc)
    : type(itemType), goal(itemGoal), name(std::move(itemName)), desc(std::move(itemDesc)) {}

// Counts are earned from the goal upwards and times from the goal downwards: 4 minutes satisfies
// 20, 10 and 5 but not 3. Levels, floors and the custom and solver steps need the exact number, so
// solving level 3 does not earn levels 1 and 2.
bool Achievements::Item::IsSatisfied(int val) const {
    switch (type) {
    case AchType::Completes:
    case AchType::Stars:
        return val >= goal;
    case AchType::Time:
        return val <= goal;
    case AchType::None:
        return false;
    default:
        return val == goal;
    }
}

bool Achievements::Achieved(AchType type, int val) {
    // `marker` is set while the previous item was earned by this report, so that the item after
    // a run of earned items is revealed.
    bool marker = false;
    bool earned = false;
    // On a fresh table, Completes with 10 earns goal 5, reveals and earns goal 10, then reveals
    // goal 20, which is not satisfied and ends the run; goal 50 stays hidden.
    for (Item& item : allItems) {
        if (marker && item.type == type && item.state == AchState::Hidden) item.state = AchState::Visible;
        // Hidden items are not excluded: Custom with 2 earns the second item even while the first
        // is still open. Items already done are passed over, so repeating a report queues no
        // second banner.
        if (item.type != type || item.state == AchState::Done || !item.IsSatisfied(val)) {
            marker = false;
            continue;
        }
        item.state = AchState::Done;
        // A queue that exists means the banners were already started, so later items only join it.
        // The start call comes while the new queue is still empty; the item is added right after.
        if (!bannerQueue) {
            bannerQueue.emplace();
            GameManager::StartAchBanners();
        }
        // The pointer stays valid because the table is not resized after it is built.
        bannerQueue->push_back(&item);
        marker = true;
        earned = true;
    }
    return earned;
}

std::string& Achievements::SaveState(std::string& builder) {
    for (const Item& item : allItems) {
        // Hidden items are left out, as that is what a fresh table gives them. An earned goal 5 of
        // Completes is written as "2:5:2,".
        if (item.state == AchState::Hidden) continue;
        builder += std::to_string(static_cast<int>(item.type));
        builder += ':';
        builder += std::to_string(item.goal);
        builder += ':';
        builder += std::to_string(static_cast<int>(item.state));
        builder += ',';
    }
    return builder;
}

// Writes over the present table without clearing it: items missing from the text keep their state,
// so loading a different game needs a Reset first.
void Achievements::LoadState(std::string_view stateStr) {
    for (const std::string_view part : StoredText::Split(stateStr, ',')) {
        const std::vector<std::string_view> fields = StoredText::Split(part, ':');
        if (fields.size() < 3) continue;
        const int32_t type = StoredText::ParseInt32(fields[0]);
        const int32_t goal = StoredText::ParseInt32(fields[1]);
        const int32_t state = StoredText::ParseInt32(fields[2]);
        // A state that is none of the three would be kept and written back for ever.
        if (state < static_cast<int>(AchState::Hidden) || state > static_cast<int>(AchState::Done)) continue;
        // A pair that matches no item changes nothing and is not written back by the next
        // SaveState.
        for (Item& item : allItems) {
            if (static_cast<int>(item.type) == type && item.goal == goal) item.state = static_cast<AchState>(state);
        }
    }
    // A finished first pyramid opens the way to the tower's advanced pyramid.
    for (const Tower& tower : TOWERS) {
        // Needed for text that holds floor 8 as done but has no record of goal 9; Achieved reveals
        // goal 9 only at the moment floor 8 is earned. It runs after all records are applied, so
        // their order does not matter.
        const Item* top = FindItem(tower.type, FLOORS);
        Item* advanced = FindItem(tower.type, ADVANCED_GOAL);
        if (top && advanced && top->state == AchState::Done && advanced->state == AchState::Hidden)
            advanced->state = AchState::Visible;
    }
}

std::string Achievements::GetLeaderId(int num, StorePlatform platform) {
    if (num < 0 || num >= NUM_LEADERBOARDS) return {};
    switch (platform) {
    case StorePlatform::IOS:
        return iosLeaderIds[num];
    case StorePlatform::Amazon:
        return amazonLeaderIds[num];
    // Any platform other than the two above gets the Google identifiers.
    default:
        return googleLeaderIds[num];
    }
}

void Achievements::Reset() {
    // States are set in place instead of rebuilding the table, which would leave pointers to its
    // items dangling.
    ApplyInitialStates(allItems);
    // Drops pending banners too. Assigning keeps the object itself, so the `bannerQueue` reference
    // still points at its member.
    processFields = {};
}
