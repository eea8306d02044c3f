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

#include <gmock/gmock.h>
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
// it. The libraries' headers are read for static data members: each is a constant, the owner's
// processFields itself, a reference into it, a live view, or one of the links below, which are
// installed once and which a reset keeps (or, for the pending saver, clears).
const std::set<std::string> LINKS = {
    "Achievements::allItems",     // the table itself; the reset puts back its items' states
    "GameManager::pendingSaver",  // the screen that saves on exit; the game manager's reset clears it
    "SocialAPI::showMessage",     // the message box the window installs
    "Statistics::reportScore",    // the leaderboards, installed by the game services
    // Where tests have sheets and backups written, and whether a sheet opens in a viewer:
    // set by the tests themselves, like the store and the clock they install.
    "SheetPrinter::folderOverride",
    "SheetPrinter::openWithViewer",
    "ProgressTransfer::folderOverride",
};

// The libraries without a window, whose owners this program links, and those above them.
constexpr const char* WINDOWLESS_LIBRARIES[] = {"engine", "platform", "model", "progress", "services", "session"};
constexpr const char* WINDOW_LIBRARIES[] = {"print", "dialogs", "services/views", "screen", "menus", "app"};

struct Field {
    std::string owner;
    std::string type;
    std::string name;
    std::string header;
    bool bound = false;  // a reference bound to the owner's processFields

    // Whether the field may hold state outside an owner's ProcessFields: a link, or a live view
    // of the window layer (a QPointer forgets its view when the view goes).
    bool Permitted() const {
        return name == "processFields" || bound || LINKS.contains(owner + "::" + name) || type.starts_with("QPointer<");
    }
};

struct HeaderScan {
    std::vector<Field> fields;
    std::set<std::string> owners;  // the classes that keep a processFields
    int headers = 0;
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

// The static data members of the headers of `libraries`.
template <class Libraries>
HeaderScan ReadHeaders(const Libraries& libraries) {
    static const std::regex topLevelClass(R"(^(?:class|struct)\s+(\w+)[^;]*$)");
    static const std::regex staticMember(R"(^\s+static\s+(?:inline\s+)?(.*?)\b(\w+)\s*(?:=[^;]*|\{\})?;\s*(?://.*)?$)");
    HeaderScan scan;
    const std::filesystem::path src = NUMERELLA_SOURCE_DIR;
    for (const char* library : libraries) {
        for (const auto& entry : std::filesystem::directory_iterator(src / library)) {
            if (entry.path().extension() != ".h") continue;
            ++scan.headers;
            const std::string header = std::string(library) + "/" + entry.path().filename().string();
            const size_t first = scan.fields.size();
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
                scan.fields.push_back({owner, type, m[2], header});
            }
            // A reference counts when its definition, in the class or after it, binds it to the
            // owner's processFields.
            for (size_t f = first; f < scan.fields.size(); ++f)
                scan.fields[f].bound = text.find("processFields." + scan.fields[f].name + ";") != std::string::npos;
            if (text.find("static ProcessFields processFields;") != std::string::npos) scan.owners.insert(owner);
        }
    }
    return scan;
}

TEST(ProcessStateTest, EveryProcessWideFieldIsInItsOwnersResetFields) {
    const HeaderScan below = ReadHeaders(WINDOWLESS_LIBRARIES);
    EXPECT_GT(below.headers, 50) << "the libraries' headers were not found";
    for (const Field& field : below.fields) {
        if (!field.Permitted())
            ADD_FAILURE() << field.owner << "::" << field.name << " (" << field.header
                          << ") holds process-wide state outside " << field.owner << "::ProcessFields";
    }
    // Every owner found is reset by ResetAll.
    EXPECT_EQ(below.owners, AddedOwners());

    // The window's libraries keep no state of a run: it belongs to an owner below them.
    const HeaderScan window = ReadHeaders(WINDOW_LIBRARIES);
    EXPECT_GT(window.headers, 50) << "the libraries' headers were not found";
    for (const Field& field : window.fields) {
        if (!field.Permitted())
            ADD_FAILURE() << field.owner << "::" << field.name << " (" << field.header
                          << ") holds process-wide state in the window's libraries";
    }
    EXPECT_THAT(window.owners, ::testing::IsEmpty());
}

}  // namespace
