// One reset of every process-wide owner puts a run back to what a freshly started process
// holds. The owners sit in every library up to the play session, so this test program, which
// links them all, is the one that can see each of them.
#include "engine/process_state.h"
#include "engine/sudoku_state.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "services/ad_manager.h"
#include "services/social_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using AchState = Achievements::AchState;

// What the owners hold before the first test runs: the values of a freshly started process.
struct FreshProcess {
    SudokuState::ProcessFields sudokuState;
    Puzzle::ProcessFields puzzle;
    GameOptions::ProcessFields options;
    GameManager::ProcessFields gameManager;
    SagaState::ProcessFields sagaState;
    Statistics::ProcessFields statistics;
    Achievements::ProcessFields achievements;
    std::vector<AchState> achievementStates;
    // The advert manager's fields own the network's adverts and cannot be copied: a fresh
    // process is checked to hold the defaults, which the reset then has to give back.
    bool adManagerAtDefaults = false;
    SocialAPI::ProcessFields social;
};

FreshProcess& Fresh() {
    static FreshProcess fresh;
    return fresh;
}

std::vector<AchState> AchievementStates() {
    std::vector<AchState> states;
    for (const Achievements::Item& item : Achievements::allItems) states.push_back(item.state);
    return states;
}

class FreshProcessRecord : public ::testing::Environment {
public:
    void SetUp() override {
        FreshProcess& fresh = Fresh();
        fresh.sudokuState = SudokuState::processFields;
        fresh.puzzle = Puzzle::processFields;
        fresh.options = GameOptions::processFields;
        fresh.gameManager = GameManager::processFields;
        fresh.sagaState = SagaState::processFields;
        fresh.statistics = Statistics::processFields;
        fresh.achievements = Achievements::processFields;
        fresh.achievementStates = AchievementStates();
        fresh.adManagerAtDefaults = AdManager::processFields == AdManager::ProcessFields{};
        fresh.social = SocialAPI::processFields;
    }
};
::testing::Environment* const freshProcessRecord = ::testing::AddGlobalTestEnvironment(new FreshProcessRecord);

// One owner: how a run moves its state away from a fresh process's, and whether it holds a
// fresh process's state.
struct Owner {
    const char* name;
    void (*change)();
    bool (*fresh)();
};

const Owner OWNERS[] = {
    {"SudokuState", [] { SudokuState::lastGuess = 55; },
     [] { return SudokuState::processFields == Fresh().sudokuState; }},
    {"Puzzle", [] { Puzzle::seedOffset = 40; }, [] { return Puzzle::processFields == Fresh().puzzle; }},
    {"GameOptions",
     [] {
         GameOptions::rightHanded = false;
         GameOptions::autoFillNotes = true;
         GameOptions::privPolState = GameOptions::PRIV_POL_ACCEPTED;
         GameOptions::tableNum = 14;
         GameOptions::largeNotes = true;
     },
     [] { return GameOptions::processFields == Fresh().options; }},
    {"GameManager",
     [] {
         GameManager::mode = GameManager::GameMode::Sagas;
         GameManager::editMode = true;
         GameManager::puzzleSlot = 20314;
         GameManager::hintPoints = 12;
         GameManager::hintAdTime = 1766448000;
         GameManager::movedAsideCopy = "numerella.db.damaged";
         GameManager::saveBatchDepth = 2;
         GameManager::pendingSaver = [] {};
     },
     [] { return GameManager::processFields == Fresh().gameManager && !GameManager::pendingSaver; }},
    {"SagaState",
     [] {
         SagaState::bricksDone[2][7] = true;
         SagaState::levelsDone[1] = 3;
         SagaState::levelsOpen[5] = 4;
     },
     [] { return SagaState::processFields == Fresh().sagaState; }},
    {"Statistics", [] { Statistics::allStats[3][1].emplace().numSolves = 4; },
     [] { return Statistics::processFields == Fresh().statistics; }},
    {"Achievements",
     [] {
         Achievements::allItems.front().state = AchState::Done;
         Achievements::allItems.back().state = AchState::Visible;
         Achievements::bannerQueue.emplace().push_back(&Achievements::allItems.front());
     },
     [] {
         return Achievements::processFields == Fresh().achievements && AchievementStates() == Fresh().achievementStates;
     }},
    {"AdManager",
     [] {
         AdManager::bannerId = "banner-unit";
         AdManager::intersTime = 12.5f;
         AdManager::consentPending = true;
         AdManager::landscape = true;
         AdManager::rewardLoadStart = 3.0;
     },
     [] { return Fresh().adManagerAtDefaults && AdManager::processFields == AdManager::ProcessFields{}; }},
    {"SocialAPI", [] { SocialAPI::platform = SocialAPI::Platform::Google; },
     [] { return SocialAPI::processFields == Fresh().social; }},
};

std::set<std::string> AddedOwners() {
    std::set<std::string> names;
    for (const ProcessState::Owner& owner : ProcessState::Owners()) names.emplace(owner.name);
    return names;
}

TEST(ProcessStateTest, EveryOwnerIsAddedOnceAndChangedByTheTest) {
    std::set<std::string> tested;
    for (const Owner& owner : OWNERS) tested.emplace(owner.name);
    EXPECT_EQ(AddedOwners(), tested);
    EXPECT_EQ(ProcessState::Owners().size(), AddedOwners().size()) << "an owner was added twice";
}

TEST(ProcessStateTest, ResetAllPutsEveryOwnerBackToAFreshProcess) {
    for (const Owner& owner : OWNERS) {
        SCOPED_TRACE(owner.name);
        EXPECT_TRUE(owner.fresh()) << "changed before the test";
        owner.change();
        EXPECT_FALSE(owner.fresh()) << "the test's change leaves the owner as it was";
    }
    ProcessState::ResetAll();
    for (const Owner& owner : OWNERS) EXPECT_TRUE(owner.fresh()) << owner.name << " was not put back";
}

// A field of one run lives in its owner's ProcessFields, so that the owner's reset cannot miss
// it. The headers of every library without a window are read for static data members: each is
// a constant, the owner's processFields itself, a reference into it, or one of the links below,
// which the game installs once and a reset must keep (or, for the pending saver, clears).
struct Field {
    std::string owner;
    std::string name;
    std::string header;
    bool bound = false;  // a reference bound to the owner's processFields
};

const std::set<std::string> LINKS = {
    "Achievements::allItems",     // the table itself; the reset puts back its items' states
    "GameManager::pendingSaver",  // the screen that saves on exit; the game manager's reset clears it
    "SocialAPI::showMessage",     // the message box the window installs
    "Statistics::reportScore",    // the leaderboards, installed by the game services
};

// Whether a declaration's text before its name opens a parameter list: a function.
bool DeclaresFunction(const std::string& beforeName) {
    int depth = 0;
    for (char c : beforeName) {
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == '(' && depth == 0) return true;
    }
    return false;
}

// The static data members of the headers of every library without a window, and (in `owners`)
// the classes that keep a processFields.
std::vector<Field> StaticFields(std::vector<std::string>& owners) {
    static const std::regex topLevelClass(R"(^(?:class|struct)\s+(\w+)[^;]*$)");
    static const std::regex staticMember(R"(^\s+static\s+(?:inline\s+)?(.*?)\b(\w+)\s*(?:=[^;]*|\{\})?;\s*(?://.*)?$)");
    std::vector<Field> fields;
    const std::filesystem::path src = NUMERELLA_SOURCE_DIR;
    for (const char* library : {"engine", "platform", "model", "progress", "services", "session"}) {
        for (const auto& entry : std::filesystem::directory_iterator(src / library)) {
            if (entry.path().extension() != ".h") continue;
            const std::string header = std::string(library) + "/" + entry.path().filename().string();
            const size_t first = fields.size();
            std::ifstream in(entry.path());
            std::string owner;
            std::string text;
            for (std::string line; std::getline(in, line);) {
                text += line + '\n';
                std::smatch m;
                if (std::regex_match(line, m, topLevelClass)) owner = m[1];
                if (!std::regex_match(line, m, staticMember)) continue;
                const std::string type = m[1];
                if (type.starts_with("constexpr") || type.starts_with("const ") || DeclaresFunction(type)) continue;
                fields.push_back({owner, m[2], header});
            }
            // A reference counts when its definition, in the class or after it, binds it to the
            // owner's processFields.
            for (size_t f = first; f < fields.size(); ++f)
                fields[f].bound = text.find("processFields." + fields[f].name + ";") != std::string::npos;
            if (text.find("static ProcessFields processFields;") != std::string::npos) owners.push_back(owner);
        }
    }
    return fields;
}

TEST(ProcessStateTest, EveryProcessWideFieldIsInItsOwnersResetFields) {
    std::vector<std::string> owners;
    const std::vector<Field> fields = StaticFields(owners);
    for (const Field& field : fields) {
        const std::string name = field.owner + "::" + field.name;
        if (field.name == "processFields" || field.bound || LINKS.contains(name)) continue;
        ADD_FAILURE() << name << " (" << field.header << ") holds process-wide state outside "
                      << field.owner << "::ProcessFields";
    }
    // Each owner found is one that ResetAll resets; nor is the read of the sources empty.
    EXPECT_EQ(std::set<std::string>(owners.begin(), owners.end()), AddedOwners());
    EXPECT_EQ(owners.size(), std::size(OWNERS));
}

}  // namespace
