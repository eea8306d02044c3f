/*
 * Exercises the progress of six towers, each a pyramid of 36 bricks played through five levels.
 * GameManager's static fields say which tower, level and slot is in play, so a test sets them
 * before it asks for a brick's state or reports a solve. A solve marks the brick, counts in the
 * statistics, may earn an achievement and stores the game state; the tests follow it through all
 * four. Progress sits in static arrays indexed by tower minus one, and is saved as three sections:
 * brick bits, levels done and levels open. The fixture resets it all before and after each test.
 */
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/preference_store.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/saga_tables.h"
#include "progress/statistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using BS = SagaState::BrickState;
using AchType = Achievements::AchType;

// Every process-wide table the pyramid touches starts fresh, with an empty store.
class SagaStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        ProcessState::ResetAll();
        // Dropping the store as well matters to StateStored(): a key left by an earlier test would
        // look like a save made by this one.
        PreferenceStore::Install(nullptr);
    }

    // The game manager's fields while brick `brick` of that tower and level is played.
    static void PlayBrick(int32_t tower, int32_t level, int32_t brick) {
        // Sets all four fields at once, so a test that wants one of them wrong must change it
        // after this call. PlayBrick(2, 3, 5) gives slot 20205.
        GameManager::mode = GameManager::GameMode::Sagas;
        GameManager::sagaTower = tower;
        GameManager::sagaLevel = level;
        GameManager::puzzleSlot = SagaState::PuzzleNumber(tower, level, brick);
    }

    // A solved-looking puzzle to report; made once, generation takes a few milliseconds.
    static const Puzzle& SomePuzzle() {
        // Built on the first call and kept for the rest of the process, so ResetAll does not touch
        // it. It is const because tests share it.
        static const Puzzle puzzle = [] {
            Puzzle p(SagaTables::sagaSeeds[0][35]);
            p.secs = 95;
            return p;
        }();
        return puzzle;
    }

    // (type, goal) of every done achievement of the six tower types.
    static std::set<std::pair<AchType, int>> TowerAchievementsDone() {
        std::set<std::pair<AchType, int>> done;
        for (const Achievements::Item& item : Achievements::allItems) {
            // Types 5 to 10 run from Jungle to Volcano in tower order, so tower t has type t + 4.
            const int type = static_cast<int>(item.type);
            if (type >= 5 && type <= 10 && item.state == Achievements::AchState::Done)
                done.insert({item.type, item.goal});
        }
        return done;
    }

    // Tells only that a state has been written since the store was emptied, not what it holds.
    static bool StateStored() { return PreferenceStore::Instance().HasKey(GameManager::STATE_KEY); }

    static std::string SavedLine() {
        std::string line;
        return SagaState::SaveState(line);
    }
};

// ---- geometry ----

TEST_F(SagaStateTest, BricksStandOnTheTwoBricksBelowThem) {
    // Brick 0 is the top, and numbers run down row by row, from the larger x to the smaller. y is
    // minus the row, and neighbours in a row are 2 apart in x, so a brick sits 1 to the side of
    // each brick beneath it.
    EXPECT_EQ(SagaState::brickX[0], 0);
    EXPECT_EQ(SagaState::brickY[0], 0);
    EXPECT_EQ(SagaState::brickX[1], 1);
    EXPECT_EQ(SagaState::brickX[2], -1);
    const std::vector<int32_t> bottomX = {7, 5, 3, 1, -1, -3, -5, -7};
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(SagaState::brickX[28 + k], bottomX[k]) << 28 + k;
        EXPECT_EQ(SagaState::brickY[28 + k], -7) << 28 + k;
    }
    // Stops before brick 28, because the bottom row stands on nothing.
    for (int32_t n = 0; n < 28; ++n) {
        const int32_t row = -SagaState::brickY[n];
        // Row r holds r + 1 bricks, which gives the two numbers beneath: brick 27 is in row 6 and
        // stands on 27 + 6 + 1 = 34 and 35.
        for (int32_t below : {n + row + 1, n + row + 2}) {
            EXPECT_EQ(SagaState::brickY[below], SagaState::brickY[n] - 1) << n << " on " << below;
            EXPECT_EQ(std::abs(SagaState::brickX[below] - SagaState::brickX[n]), 1) << n << " on " << below;
        }
    }
}

TEST_F(SagaStateTest, FloorsRunFromTheBottomRowToTheTop) {
    // The floor is 8 minus the row: brick 9 ends row 3 and is on floor 5, brick 10 begins row 4
    // and is on floor 4. Numbers outside 0 to 35 give floor 0, which is no floor.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 8}, {1, 7}, {2, 7}, {3, 6}, {9, 5}, {10, 4}, {20, 3}, {21, 2}, {27, 2}, {28, 1}, {35, 1},
        {-1, 0}, {36, 0}};
    for (const auto& [brick, floor] : cases) EXPECT_EQ(SagaState::GetBrickFloor(brick), floor) << brick;
}

TEST_F(SagaStateTest, PuzzleNumbersAreTheSlotsOfTheBricks) {
    // A slot is (level - 1) * 10000 + tower * 100 + brick: tower 6, level 3, brick 35 gives 20000
    // + 600 + 35.
    EXPECT_EQ(SagaState::PuzzleNumber(1, 1, 0), 100);
    EXPECT_EQ(SagaState::PuzzleNumber(6, 3, 35), 20635);
    EXPECT_EQ(SagaState::PuzzleNumber(2, 5, 7), 40207);
}

// ---- locking ----

TEST_F(SagaStateTest, FreshStateOpensOnlyTheBottomRow) {
    for (int32_t tower = 1; tower <= SagaState::NUM_TOWERS; ++tower) {
        PlayBrick(tower, 1, 0);
        for (int32_t n = 0; n < SagaState::NUM_BRICKS; ++n)
            EXPECT_EQ(SagaState::GetBrickState(n), n >= 28 ? BS::Allowed : BS::Locked) << tower << "/" << n;
    }
}

TEST_F(SagaStateTest, NumbersOutOfRangeAreLocked) {
    PlayBrick(1, 1, 0);
    EXPECT_EQ(SagaState::GetBrickState(-1), BS::Locked);
    EXPECT_EQ(SagaState::GetBrickState(36), BS::Locked);
    for (int32_t tower : {0, 7, -3}) {
        GameManager::sagaTower = tower;
        // Brick 30 is in the bottom row and would be open in a valid tower, so the tower number
        // alone locks it here.
        EXPECT_EQ(SagaState::GetBrickState(30), BS::Locked) << tower;
    }
}

// `name` becomes part of the test's name, so it must be unique in the list and made of letters and
// digits.
struct LockCase {
    const char* name;
    std::vector<int32_t> done;
    int32_t brick;
    BS expected;
};

class BrickLocking : public SagaStateTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(BrickLocking, ABrickOpensWhenBothBricksBeneathAreDone) {
    const LockCase& c = GetParam();
    PlayBrick(3, 2, 0);
    // Index 2 is tower 3. The array has no index for the level: it holds the bricks of the level
    // the tower has reached.
    for (int32_t n : c.done) SagaState::bricksDone[2][n] = true;
    EXPECT_EQ(SagaState::GetBrickState(c.brick), c.expected);
    // Another tower's bricks are its own.
    GameManager::sagaTower = 4;
    EXPECT_EQ(SagaState::GetBrickState(c.brick), c.brick >= 28 ? BS::Allowed : BS::Locked);
}

// The cases first leave out one supporting brick and then supply both. For brick 26, done bricks
// 34 and 35 are not enough, since it stands on 33 and 34. A brick that is itself done reports
// Done, whatever its row.
INSTANTIATE_TEST_SUITE_P(
    SagaState, BrickLocking,
    ::testing::Values(LockCase{"Brick27WaitsFor35", {34}, 27, BS::Locked},
                      LockCase{"Brick27OpensOn34And35", {34, 35}, 27, BS::Allowed},
                      LockCase{"Brick26WaitsFor33", {34, 35}, 26, BS::Locked},
                      LockCase{"Brick26OpensOn33And34", {33, 34, 35}, 26, BS::Allowed},
                      LockCase{"SolvedBrickIsDone", {27, 34, 35}, 27, BS::Done},
                      LockCase{"SolvedBottomBrickIsDone", {35}, 35, BS::Done},
                      LockCase{"Brick2WaitsFor5", {3, 4}, 2, BS::Locked},
                      LockCase{"Brick2OpensOn4And5", {4, 5}, 2, BS::Allowed},
                      LockCase{"TopWaitsForBrick2", {1, 3, 4}, 0, BS::Locked},
                      LockCase{"TopWaitsForBrick1", {2}, 0, BS::Locked},
                      LockCase{"TopOpensOn1And2", {1, 2}, 0, BS::Allowed}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SagaStateTest, CompletingALevelClearsTheTowerForTheNext) {
    PlayBrick(2, 1, 0);
    SagaState::bricksDone[1].fill(true);
    // One brick of tower 5, set to show that clearing tower 2 stops at its own row of the array.
    SagaState::bricksDone[4][35] = true;
    // Takes no argument: the tower comes from GameManager, set by PlayBrick above.
    SagaState::LevelDone();
    EXPECT_EQ(SagaState::levelsDone[1], 1);
    for (bool done : SagaState::bricksDone[1]) EXPECT_FALSE(done);
    EXPECT_TRUE(SagaState::bricksDone[4][35]) << "other towers keep their bricks";

    // The completed level shows every brick done; the next starts from its bottom row.
    for (int32_t n = 0; n < SagaState::NUM_BRICKS; ++n) EXPECT_EQ(SagaState::GetBrickState(n), BS::Done) << n;
    // levelsDone is 1, so level 1 counts as done even though its bricks were cleared. Level 2 lies
    // above that number and reads the cleared bricks, which leaves only the bottom row open.
    GameManager::sagaLevel = 2;
    EXPECT_EQ(SagaState::GetBrickState(0), BS::Locked);
    EXPECT_EQ(SagaState::GetBrickState(28), BS::Allowed);

    for (int32_t level = 2; level <= SagaState::NUM_LEVELS; ++level) {
        GameManager::sagaLevel = level;
        SagaState::LevelDone();
    }
    EXPECT_EQ(SagaState::levelsDone[1], 5);
    // With levelsDone at 5 no level lies above it, so even the last one reads Done after its
    // bricks were cleared.
    for (int32_t level = 1; level <= SagaState::NUM_LEVELS; ++level) {
        GameManager::sagaLevel = level;
        EXPECT_EQ(SagaState::GetBrickState(28), BS::Done) << level;
    }
}

// ---- solving ----

TEST_F(SagaStateTest, SolvingABrickTwiceRecordsOneSolve) {
    PlayBrick(2, 1, 30);
    SagaState::SolvedPuzzle(SomePuzzle());
    // The brick is already done by now, so this call must leave the count of solves at 1.
    SagaState::SolvedPuzzle(SomePuzzle());

    EXPECT_TRUE(SagaState::bricksDone[1][30]);
    EXPECT_EQ(SagaState::GetBrickState(30), BS::Done);
    // Statistics columns count from 0, so column 1 is tower 2.
    EXPECT_EQ(Statistics::GetStats(1).numSolves, 1);
    EXPECT_EQ(TowerAchievementsDone(), (std::set<std::pair<AchType, int>>{{AchType::Ocean, 1}}));

    // The solve went into the stored game state.
    ASSERT_TRUE(StateStored());
    // Clears the progress in memory, so the brick found below can only have come from the store.
    SagaState::Reset();
    GameManager::LoadState();
    EXPECT_TRUE(SagaState::bricksDone[1][30]);
}

// One way in which a solve must not count. `setUp` breaks a single precondition and leaves the
// others valid, so a failure points at that check.
struct NothingCase {
    const char* name;
    std::function<void()> setUp;  // after PlayBrick(2, 3, 5)
};

class SolvingRecordsNothing : public SagaStateTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(SolvingRecordsNothing, NoBrickNoSolveNoAchievementNoSave) {
    PlayBrick(2, 3, 5);
    // Runs after PlayBrick, which would overwrite the fields changed here.
    GetParam().setUp();
    // Copied after setUp, because two of the cases change levelsDone themselves.
    const auto bricksBefore = SagaState::bricksDone;
    const auto levelsBefore = SagaState::levelsDone;
    SagaState::SolvedPuzzle(SomePuzzle());

    EXPECT_EQ(SagaState::bricksDone, bricksBefore);
    EXPECT_EQ(SagaState::levelsDone, levelsBefore);
    // Goes through the columns of all towers, so a solve booked to the wrong tower shows up too.
    for (int32_t column = 0; column < SagaState::NUM_TOWERS; ++column)
        EXPECT_EQ(Statistics::GetStats(column).numSolves, 0) << column;
    EXPECT_TRUE(TowerAchievementsDone().empty());
    EXPECT_FALSE(StateStored());
}

// Slot 20236 is tower 2, level 3, brick 36, one past the last brick, 35. The tower and level cases
// leave the slot at a valid 20205, so the slot alone is not enough for a solve to count.
INSTANTIATE_TEST_SUITE_P(
    SagaState, SolvingRecordsNothing,
    ::testing::Values(NothingCase{"LevelAlreadyComplete", [] { SagaState::levelsDone[1] = 3; }},
                      NothingCase{"LaterLevelComplete", [] { SagaState::levelsDone[1] = 5; }},
                      NothingCase{"BrickNumberPastTheTop", [] { GameManager::puzzleSlot = 20236; }},
                      NothingCase{"NegativeSlot", [] { GameManager::puzzleSlot = -1; }},
                      NothingCase{"NoTower", [] { GameManager::sagaTower = 0; }},
                      NothingCase{"TowerOutOfRange", [] { GameManager::sagaTower = 7; }},
                      NothingCase{"NoLevel", [] { GameManager::sagaLevel = 0; }},
                      NothingCase{"LevelOutOfRange", [] { GameManager::sagaLevel = 6; }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct AchievementCase {
    int32_t tower, level, brick;
    int expected;  // goal of the tower's achievement; 0 = none
};

class SolvingAchievements : public SagaStateTest, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(SolvingAchievements, FloorsOfLevelOneAndTopsOfTheLaterLevels) {
    const AchievementCase& c = GetParam();
    // Brick 0 is among the cases although nothing beneath it is done: SolvedPuzzle records it
    // without requiring the brick to be open.
    PlayBrick(c.tower, c.level, c.brick);
    SagaState::SolvedPuzzle(SomePuzzle());

    EXPECT_TRUE(SagaState::bricksDone[c.tower - 1][c.brick]);
    std::set<std::pair<AchType, int>> expected;
    // Tower t's achievements have type t + 4, so tower 2 gives type 6, Ocean. With 0 the set stays
    // empty and the test demands that nothing was earned.
    if (c.expected) expected.insert({static_cast<AchType>(c.tower + 4), c.expected});
    EXPECT_EQ(TowerAchievementsDone(), expected);
    EXPECT_TRUE(StateStored());
}

// On level 1 the goal is the brick's floor: brick 9 is on floor 5 and earns goal 5. On later
// levels only the top brick earns, with goal level + 7, so level 2 gives 9 and level 5 gives 12.
// Brick 1 on level 5 and brick 35 on level 2 earn nothing but are still recorded and saved.
INSTANTIATE_TEST_SUITE_P(SagaState, SolvingAchievements,
                         ::testing::Values(AchievementCase{2, 1, 30, 1}, AchievementCase{1, 1, 21, 2},
                                           AchievementCase{3, 1, 9, 5}, AchievementCase{1, 1, 0, 8},
                                           AchievementCase{4, 2, 0, 9}, AchievementCase{2, 3, 0, 10},
                                           AchievementCase{5, 4, 0, 11}, AchievementCase{6, 5, 0, 12},
                                           AchievementCase{2, 3, 5, 0}, AchievementCase{6, 5, 1, 0},
                                           AchievementCase{1, 2, 35, 0}));

// ---- stored line ----

TEST_F(SagaStateTest, FreshAndBottomRowLines) {
    // Three sections divided by semicolons, each with one number per tower and a comma after every
    // number, the last included.
    EXPECT_EQ(SavedLine(), "0,0,0,0,0,0,;0,0,0,0,0,0,;0,0,0,0,0,0,");
    for (int32_t n = 28; n < 36; ++n) SagaState::bricksDone[0][n] = true;
    SagaState::levelsDone = {1, 0, 0, 0, 5, 0};
    SagaState::levelsOpen = {2, 0, 1, 0, 5, 0};
    // Brick n is bit n of its tower's number. Bits 28 to 35 make 2^36 - 2^28 = 68451041280, which
    // no longer fits in 32 bits.
    EXPECT_EQ(SavedLine(), "68451041280,0,0,0,0,0,;1,0,0,0,5,0,;2,0,1,0,5,0,");
}

TEST_F(SagaStateTest, SavedLineReadsBackTheSameProgress) {
    // Bits 0 and 35 are the two ends of the range, 17 lies inside it, and the filled tower sets
    // all 36.
    SagaState::bricksDone[0][0] = true;
    SagaState::bricksDone[2].fill(true);
    SagaState::bricksDone[5][17] = true;
    SagaState::bricksDone[5][35] = true;
    SagaState::levelsDone = {0, 1, 2, 3, 4, 5};
    SagaState::levelsOpen = {1, 2, 3, 4, 5, 5};
    // Copies, because Reset below clears the originals.
    const auto bricks = SagaState::bricksDone;
    const auto done = SagaState::levelsDone;
    const auto open = SagaState::levelsOpen;
    const std::string line = SavedLine();

    SagaState::Reset();
    SagaState::LoadState(line);
    EXPECT_EQ(SagaState::bricksDone, bricks);
    EXPECT_EQ(SagaState::levelsDone, done);
    EXPECT_EQ(SagaState::levelsOpen, open);
    EXPECT_EQ(SavedLine(), line);
}

// A line to load and the line that must be saved afterwards; the difference from kBefore shows
// which fields it touched.
struct LoadCase {
    const char* name;
    const char* line;
    const char* saved;  // the line written after loading it over kBefore
};

// A state with something in every field, so that what a line leaves alone shows.
constexpr const char* kBefore = "1,2,4,8,16,32,;1,2,3,4,5,0,;1,2,3,4,5,1,";

class LoadingLines : public SagaStateTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingLines, ReadsWhatIsThereAndKeepsTheRest) {
    SagaState::LoadState(kBefore);
    // Stops the test if the starting state did not load as written, since every expected line
    // builds on it.
    ASSERT_EQ(SavedLine(), kBefore);
    SagaState::LoadState(GetParam().line);
    EXPECT_EQ(SavedLine(), GetParam().saved) << GetParam().line;
}

// Each piece present replaces its tower's number and an absent one leaves it alone. An empty piece
// still counts and reads as 0, so the empty line clears tower 1's bricks and nothing else. Brick
// numbers keep only their low 36 bits, so -1 becomes 68719476735, all bricks done. Levels are held
// to 0 to 5: 9 becomes 5 and -7 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    SagaState, LoadingLines,
    ::testing::Values(
        LoadCase{"Fresh", "0,0,0,0,0,0,;0,0,0,0,0,0,;0,0,0,0,0,0,", "0,0,0,0,0,0,;0,0,0,0,0,0,;0,0,0,0,0,0,"},
        // 2^40 + bottom row; int64 max (bits 0-62); -1 (all 64 bits).
        LoadCase{"BitsAbove35AreIgnored", "1167962669056,9223372036854775807,-1,0,0,0,;0,0,0,0,0,0,;0,0,0,0,0,0,",
                 "68451041280,68719476735,68719476735,0,0,0,;0,0,0,0,0,0,;0,0,0,0,0,0,"},
        LoadCase{"OnlyBricks", "5", "5,2,4,8,16,32,;1,2,3,4,5,0,;1,2,3,4,5,1,"},
        LoadCase{"NoOpenLevels", "3,3;0,0", "3,3,4,8,16,32,;0,0,3,4,5,0,;1,2,3,4,5,1,"},
        LoadCase{"ExtraPiecesAndSections", "1,1,1,1,1,1,1,1,;1,1,1,1,1,1,1,;2,2,2,2,2,2,2;9",
                 "1,1,1,1,1,1,;1,1,1,1,1,1,;2,2,2,2,2,2,"},
        LoadCase{"UnreadablePiecesReadAsZero", "x,,3;y;", "0,0,3,8,16,32,;0,2,3,4,5,0,;0,2,3,4,5,1,"},
        LoadCase{"TooBigForSixtyFourBits", "99999999999999999999,7", "0,7,4,8,16,32,;1,2,3,4,5,0,;1,2,3,4,5,1,"},
        LoadCase{"LevelsHeldToTheirRange", "1;9,-1,5,6;-7,100",
                 "1,2,4,8,16,32,;5,0,5,5,5,0,;0,5,3,4,5,1,"},
        LoadCase{"Empty", "", "0,2,4,8,16,32,;1,2,3,4,5,0,;1,2,3,4,5,1,"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- puzzles of the bricks ----

TEST_F(SagaStateTest, LevelOneSeedsTargetTheirFloorsDifficulty) {
    for (int32_t tower = 1; tower <= SagaState::NUM_TOWERS; ++tower) {
        for (int32_t n = 0; n < SagaState::NUM_BRICKS; ++n) {
            const int32_t seed = SagaTables::sagaSeeds[tower - 1][n];
            ASSERT_GE(seed, 0);
            ASSERT_LT(seed, Puzzle::NUM_SEEDS);
            // The remainder of a seed by 5, plus 1, is its difficulty. Tower 1's top brick has
            // seed 390390799, remainder 4, so floor 8 must have difficulty 5. Floors count from 1
            // and the table from 0, hence the - 1.
            EXPECT_EQ(seed % 5 + 1,
                      static_cast<int32_t>(SagaTables::floorDifficulty[0][SagaState::GetBrickFloor(n) - 1]))
                << "tower " << tower << " brick " << n;
        }
    }
}

TEST_F(SagaStateTest, FloorsGetHarderUpwardsAndLevelsGetHarder) {
    for (int32_t level = 0; level < SagaState::NUM_LEVELS; ++level) {
        for (int32_t floor = 0; floor < SagaState::NUM_FLOORS; ++floor) {
            const auto d = SagaTables::floorDifficulty[level][floor];
            EXPECT_GE(d, SudokuInfo::Level::Simple);
            EXPECT_LE(d, SudokuInfo::Level::Master);
            // Neighbouring floors or levels may be equally hard; only a step down fails. The first
            // floor and the first level have nothing before them to compare with.
            if (floor > 0) {
                EXPECT_GE(d, SagaTables::floorDifficulty[level][floor - 1]);
            }
            if (level > 0) {
                EXPECT_GE(d, SagaTables::floorDifficulty[level - 1][floor]);
            }
        }
    }
    // Index 1 is level 2 and index 7 its top floor. As difficulty does not fall from level to
    // level and ends at Master, the top floors of levels 3 to 5 are Master as well.
    EXPECT_EQ(SagaTables::floorDifficulty[1][7], SudokuInfo::Level::Master);
}

struct BrickPuzzleCase {
    int32_t tower, level, brick;
    int32_t firstSeed;  // the seed the search starts from
};

class BrickPuzzles : public SagaStateTest, public ::testing::WithParamInterface<BrickPuzzleCase> {};

TEST_P(BrickPuzzles, SameBrickSamePuzzle) {
    const BrickPuzzleCase& c = GetParam();
    // Both calls get the same three numbers, so seed, givens and solution have to follow from
    // these alone, not from a shared random state or from the earlier call.
    const std::optional<Puzzle> a = SagaState::BrickPuzzle(c.tower, c.level, c.brick);
    const std::optional<Puzzle> b = SagaState::BrickPuzzle(c.tower, c.level, c.brick);
    // Both must hold a puzzle before they are dereferenced below.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->seed, b->seed);
    EXPECT_EQ(a->cellValues, b->cellValues);
    EXPECT_EQ(a->solution, b->solution);
    // A Sudoku with fewer than 17 givens cannot have a single solution.
    EXPECT_GT(SudokuUtils::NumDigits(a->cellValues), 16);
    if (c.level == 1) {
        // Level 1 takes the table's seed as it is, with no search.
        EXPECT_EQ(a->seed, c.firstSeed);
    } else {
        // Up to 20 tries, 5 apart, all of the brick's difficulty.
        EXPECT_GE(a->seed, c.firstSeed);
        // From 130004 the twentieth try is 130004 + 19 * 5 = 130099, below the limit of 130104.
        // Steps of 5 keep the remainder at 4 and so the difficulty.
        EXPECT_LT(a->seed, c.firstSeed + 100);
        EXPECT_EQ(a->seed % 5, c.firstSeed % 5);
    }
}

INSTANTIATE_TEST_SUITE_P(SagaState, BrickPuzzles,
                         ::testing::Values(BrickPuzzleCase{1, 1, 0, 390390799},
                                           BrickPuzzleCase{6, 1, 35, 249522900},
                                           BrickPuzzleCase{1, 2, 0, 130004},
                                           BrickPuzzleCase{3, 2, 30, 333001}));

TEST_F(SagaStateTest, NoPuzzleForNumbersOutOfRange) {
    // Each triple is tower, level and brick with one number just outside its range and the other
    // two valid, so each limit is tested by itself.
    const std::vector<std::vector<int32_t>> cases = {{0, 1, 0}, {7, 1, 0}, {1, 0, 0},
                                                     {1, 6, 0}, {1, 1, -1}, {1, 1, 36}};
    for (const auto& c : cases)
        EXPECT_FALSE(SagaState::BrickPuzzle(c[0], c[1], c[2])) << c[0] << "/" << c[1] << "/" << c[2];
}

}  // namespace
