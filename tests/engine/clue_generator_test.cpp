#include "engine/clue_generator.h"
#include "engine/grid_generator.h"
#include "engine/solver.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_state.h"
#include "engine/sudoku_utils.h"
#include "platform/random.h"
#include "support/scripted_random.h"
#include "support/grid_checks.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Level = SudokuInfo::Level;
using Kind = ClueGenerator::Reflection;
using ClueState = ClueGenerator::ClueState;
using Draws = std::vector<std::pair<int, int>>;

const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

int RowCol(int r, int c) { return r * 9 + c; }

// Cell images under each symmetry: identity, mirror left-right, quarter turn clockwise,
// anti-diagonal mirror, half turn, mirror top-bottom, quarter turn anticlockwise,
// main-diagonal mirror.
bool Symmetric(const Grid& g, int (*image)(int r, int c)) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if ((g[RowCol(r, c)] > 0) != (g[image(r, c)] > 0)) return false;
    return true;
}

struct Made {
    Grid solution, givens;
    SudokuInfo info;
};

Made MakePuzzle(Random& rnd, uint32_t seed, Level level) {
    rnd.Seed(seed);
    GridGenerator grids;
    const Grid solution = grids.MakeSolution();
    ClueGenerator clues;
    const Grid& givens = clues.MakeClues(solution, level);
    EXPECT_EQ(&givens, &clues.clues);
    return {solution, givens, clues.GetClueInfo()};
}

// Properties of generated puzzles over many seeds and every target level.
TEST(ClueGenerator, GeneratedPuzzlesAreUniqueNotTooHardAndReproducible) {
    SeededRandom random;
    Solver solver;
    for (int lvl = 1; lvl <= 5; ++lvl) {
        const Level target = static_cast<Level>(lvl);
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE("level " + std::to_string(lvl) + " seed " + std::to_string(seed));
            const Made made = MakePuzzle(random.rnd, seed * 7919, target);
            for (int c = 0; c < 81; ++c) {
                if (made.givens[c] > 0) {
                    ASSERT_EQ(made.givens[c], made.solution[c]);
                }
            }

            // One solution, graded as reported, never above the target.
            Grid solved = made.givens;
            SudokuInfo regrade;
            ASSERT_TRUE(solver.Solve(solved, 2, regrade)) << SudokuUtils::Pack(made.givens);
            EXPECT_EQ(solved, made.solution);
            EXPECT_EQ(made.info.level, regrade.level);
            EXPECT_EQ(made.info.numClues, SudokuUtils::NumDigits(made.givens));
            EXPECT_EQ(made.info.numHidden, regrade.numHidden);
            EXPECT_EQ(made.info.numGuesses, regrade.numGuesses);
            EXPECT_GE(made.info.level, Level::Simple);
            EXPECT_LE(made.info.level, target);

            if (target <= Level::Medium) {
                // Only Full, Cross and the centre dig: symmetric under the half turn and both
                // mirrors.
                EXPECT_TRUE(Symmetric(made.givens, [](int r, int c) { return RowCol(r, 8 - c); }));
                EXPECT_TRUE(Symmetric(made.givens, [](int r, int c) { return RowCol(8 - r, c); }));
                EXPECT_TRUE(Symmetric(made.givens, [](int r, int c) { return RowCol(8 - r, 8 - c); }));
                EXPECT_TRUE(made.info.reflection == SudokuInfo::Reflection::Full ||
                            made.info.reflection == SudokuInfo::Reflection::Cross);
            }

            const Made again = MakePuzzle(random.rnd, seed * 7919, target);
            EXPECT_EQ(again.givens, made.givens);
            EXPECT_EQ(again.info.level, made.info.level);
            EXPECT_EQ(again.info.reflection, made.info.reflection);
            EXPECT_EQ(again.info.numHidden, made.info.numHidden);
        }
    }
}

// The order and ranges of every draw of the schedule. The fixture's "solution" repeats one
// digit, so every trial is rejected and no verdict can change the schedule.
class ClueSchedule : public ::testing::Test {
protected:
    struct Step {
        int min, max, value;
    };

    void Shuffle(int n) {
        for (int i = 0; i < n; ++i) steps.push_back({0, n, 0});
    }
    void Dig(Kind kind) {
        switch (kind) {
            case Kind::Full:
                Shuffle(6);
                Shuffle(8);
                break;
            case Kind::Cross:
                Shuffle(16);
                Shuffle(8);
                break;
            case Kind::Horiz:
            case Kind::Vert:
            case Kind::DiagUp:
            case Kind::DiagDown:
                Shuffle(36);
                Shuffle(8);
                break;
            case Kind::Rotate: Shuffle(40); break;
            case Kind::Singles: Shuffle(80); break;
            case Kind::Center: Shuffle(1); break;
        }
    }
    void Draw(int min, int max, int value) { steps.push_back({min, max, value}); }

    // Runs the schedule with the steps' values and checks it made exactly the steps' draws.
    void Expect(Level level) {
        std::vector<int> script;
        Draws expected;
        for (const Step& s : steps) {
            script.push_back(s.value);
            expected.emplace_back(s.min, s.max);
        }
        Grid allOnes;
        allOnes.fill(1);
        ScriptedRandom random(script);
        ClueGenerator gen;
        EXPECT_EQ(gen.MakeClues(allOnes, level), allOnes);
        EXPECT_EQ(random.requests, expected);
        EXPECT_FALSE(gen.goodClues);
        EXPECT_EQ(gen.clueInfo.level, Level::None);
        EXPECT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::None);
        for (ClueState s : gen.clueStates) EXPECT_EQ(s, ClueState::Yes);
    }

    std::vector<Step> steps;
};

TEST_F(ClueSchedule, SimpleEasyMediumDigFullCrossCentre) {
    Dig(Kind::Full);
    Dig(Kind::Cross);
    Dig(Kind::Center);
    for (Level level : {Level::Simple, Level::Easy, Level::Medium}) Expect(level);
}

TEST_F(ClueSchedule, HardAndMasterDrawTheirSymmetries) {
    struct Case {
        Level level;
        int r, k;  // k < 0: no draw from [1, 4)
        std::vector<Kind> kinds;
    };
    const Case cases[] = {
        {Level::Hard, 0, 1, {Kind::Cross, Kind::Horiz}},
        {Level::Hard, 0, 2, {Kind::Cross, Kind::Vert}},
        {Level::Hard, 0, 3, {Kind::Cross, Kind::Rotate}},
        {Level::Hard, 1, -1, {Kind::Cross, Kind::Horiz}},
        {Level::Hard, 2, -1, {Kind::Cross, Kind::Vert}},
        {Level::Hard, 3, -1, {Kind::Cross, Kind::Rotate}},
        {Level::Hard, 4, -1, {Kind::DiagUp}},
        {Level::Hard, 5, -1, {Kind::DiagDown}},
        {Level::Master, 0, 3, {Kind::Cross, Kind::Rotate, Kind::Singles}},
        {Level::Master, 2, -1, {Kind::Cross, Kind::Vert, Kind::Singles}},
        {Level::Master, 4, -1, {Kind::DiagUp, Kind::Singles}},
        {Level::Master, 5, -1, {Kind::DiagDown, Kind::Singles}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(c.level)) + " r " +
                     std::to_string(c.r));
        steps.clear();
        Dig(Kind::Full);
        Draw(0, 6, c.r);
        for (Kind kind : c.kinds) {
            Dig(kind);
            if (kind == Kind::Cross && c.k >= 0) Draw(1, 4, c.k);
        }
        Dig(Kind::Center);
        Expect(c.level);
    }
}

// With draws all 0 apart from r, these solutions reach the target early enough to skip the
// conditional stages (found by trying generated solutions).
TEST(ClueGenerator, TargetReachedSkipsTheFallbackStages) {
    struct Case {
        const char* solution;
        Level level;
        int r;
        int skippedMax;  // the range end of the draws that must not happen
        SudokuInfo::Reflection reflection;
    } cases[] = {
        // Hard, r = 0: Hard reached while digging Cross, so no draw from [1, 4).
        {"647593218538241697129876534812357469963428175475619382394185726751962843286734951",
         Level::Hard, 0, 4, SudokuInfo::Reflection::Cross},
        // Master, r = 4: Master reached with DiagUp, so no Singles stage.
        {"721645389349812675865937412158724963637159248492386157276498531583261794914573826",
         Level::Master, 4, 80, SudokuInfo::Reflection::DiagUp},
    };
    for (const Case& c : cases) {
        std::vector<int> script(14, 0);
        script.push_back(c.r);
        ScriptedRandom random(script);
        ClueGenerator gen;
        gen.MakeClues(SudokuUtils::Unpack(c.solution), c.level);
        EXPECT_TRUE(gen.goodClues);
        EXPECT_EQ(gen.clueInfo.level, c.level);
        EXPECT_EQ(gen.clueInfo.reflection, c.reflection);
        for (const auto& [min, max] : random.requests) EXPECT_NE(max, c.skippedMax) << c.solution;
    }
}

TEST(ClueGenerator, MasterFallsBackToSinglesWithoutSymmetry) {
    std::vector<int> script(14, 0);
    script.push_back(5);  // DiagDown only
    ScriptedRandom random(script);
    ClueGenerator gen;
    gen.MakeClues(SudokuUtils::Unpack("476512389381694527592873614923746851615938742847125963"
                                      "738451296264389175159267438"),
                  Level::Master);
    int singlesDraws = 0;
    for (const auto& [min, max] : random.requests) singlesDraws += max == 80;
    EXPECT_EQ(singlesDraws, 80);
    EXPECT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::None);
    EXPECT_NE(gen.clueInfo.level, Level::None);
}

// Every base table lists one cell per orbit of its pattern: the images of its cells cover
// the 80 cells other than the centre once (the centre table covers the centre alone).
TEST(ClueGenerator, BaseTablesCoverEveryOrbitOnce) {
    using G = ClueGenerator;
    struct Case {
        const char* name;
        std::vector<std::span<const int>> tables;
        int pattern;
    } cases[] = {
        {"Full", {G::fullReflectCells1, G::fullReflectCells2}, 255},
        {"Cross", {G::fourWayReflectCells1, G::fourWayReflectCells2}, 51},
        {"Horiz", {G::horizReflectCells1, G::horizReflectCells2}, 3},
        {"Vert", {G::vertReflectCells1, G::vertReflectCells2}, 33},
        {"Rotate", {G::halfTurnCells}, 17},
        {"DiagUp", {G::diagUpReflectCells1, G::diagUpReflectCells2}, 129},
        {"DiagDown", {G::diagDownReflectCells1, G::diagDownReflectCells2}, 9},
        {"Singles", {G::noReflectCells}, 1},
        {"Center", {G::centerCell}, 1},
    };
    for (const Case& c : cases) {
        ClueGenerator gen;
        int marked = 0;
        for (std::span<const int> table : c.tables) {
            for (int base : table) {
                const auto before = gen.clueStates;
                gen.PrepareDig(base, c.pattern);
                for (int i = 0; i < 81; ++i) {
                    if (gen.clueStates[i] == before[i]) continue;
                    EXPECT_EQ(before[i], ClueState::Yes) << c.name << ": cell " << i << " twice";
                    ++marked;
                }
            }
        }
        const bool centreOnly = std::string(c.name) == "Center";
        EXPECT_EQ(marked, centreOnly ? 1 : 80) << c.name;
        EXPECT_EQ(gen.clueStates[40], centreOnly ? ClueState::Check : ClueState::Yes) << c.name;
    }
}

// The order of the derived tables matters too: they are shuffled by index.
TEST(ClueGenerator, DerivedTablesRunRowByRow) {
    using G = ClueGenerator;
    const auto starts = [](std::span<const int> table, std::vector<int> expected) {
        return std::vector<int>(table.begin(), table.begin() + expected.size()) == expected;
    };
    EXPECT_TRUE(starts(G::horizReflectCells1, {0, 1, 2, 3, 9, 10, 11, 12, 18}));
    EXPECT_TRUE(starts(G::vertReflectCells1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(starts(G::diagUpReflectCells1, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12}));
    EXPECT_TRUE(starts(G::diagDownReflectCells1, {7, 6, 5, 4, 3, 2, 1, 0, 15, 14}));
    EXPECT_EQ(G::diagDownReflectCells1.back(), 63);  // (7, 0), the last cell above the anti-diagonal
    EXPECT_TRUE(starts(G::noReflectCells, {0, 1, 2}));
    EXPECT_EQ(G::noReflectCells[40], 41);
}

TEST(ClueGenerator, PrepareDigMarksTheImageOfEachPatternBit) {
    // (1, 2) under each symmetry bit.
    const std::pair<int, int> images[] = {
        {1, RowCol(1, 2)}, {2, RowCol(1, 6)},  {4, RowCol(2, 7)},  {8, RowCol(6, 7)},
        {16, RowCol(7, 6)}, {32, RowCol(7, 2)}, {64, RowCol(6, 1)}, {128, RowCol(2, 1)},
    };
    for (const auto& [bit, cell] : images) {
        ClueGenerator gen;
        gen.PrepareDig(RowCol(1, 2), bit);
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(gen.clueStates[i], i == cell ? ClueState::Check : ClueState::Yes)
                << "bit " << bit << " cell " << i;
    }
    // Coinciding images are one cell: the centre's whole orbit is itself.
    ClueGenerator gen;
    gen.PrepareDig(40, 255);
    int marked = 0;
    for (ClueState s : gen.clueStates) marked += s == ClueState::Check;
    EXPECT_EQ(marked, 1);
}

// A generator over a known solution, driven one operation at a time.
class ClueTrials : public ::testing::Test {
protected:
    ClueTrials() {
        gen.solution = SudokuUtils::Unpack(kSolved);
        gen.level = Level::Master;
    }
    void Trial(std::initializer_list<int> cells, Kind kind) {
        for (int c : cells) gen.clueStates[c] = ClueState::Check;
        gen.SetClues();
        gen.SolveClues(kind);
    }

    ScriptedRandom random;  // every draw 0
    ClueGenerator gen;
};

// Four cells in two boxes holding a, b / b, a: with all four removed, swapping them gives a
// second solution.
TEST_F(ClueTrials, RemovalLeavingTwoSolutionsIsUndone) {
    const Grid& s = gen.solution;
    int corners[4] = {-1, -1, -1, -1};
    for (int r1 = 0; r1 < 9 && corners[0] < 0; ++r1)
        for (int r2 = r1 + 1; r2 < 9 && corners[0] < 0; ++r2)
            for (int c1 = 0; c1 < 9 && corners[0] < 0; ++c1)
                for (int c2 = c1 + 1; c2 < 9 && corners[0] < 0; ++c2)
                    if ((r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3) &&
                        s[RowCol(r1, c1)] == s[RowCol(r2, c2)] && s[RowCol(r1, c2)] == s[RowCol(r2, c1)]) {
                        corners[0] = RowCol(r1, c1), corners[1] = RowCol(r1, c2);
                        corners[2] = RowCol(r2, c1), corners[3] = RowCol(r2, c2);
                    }
    ASSERT_GE(corners[0], 0);

    Trial({corners[0], corners[1], corners[2]}, Kind::Horiz);
    EXPECT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::Horiz);
    EXPECT_EQ(gen.clueInfo.numClues, 78);
    const SudokuInfo before = gen.clueInfo;

    Trial({corners[3]}, Kind::Singles);
    EXPECT_EQ(gen.clueStates[corners[3]], ClueState::Yes);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gen.clueStates[corners[i]], ClueState::No);
    EXPECT_EQ(gen.clueInfo.numClues, before.numClues);
    EXPECT_EQ(gen.clueInfo.reflection, before.reflection);

    // An accepted single removal reads as no symmetry.
    Trial({RowCol(8, 8)}, Kind::Singles);
    EXPECT_EQ(gen.clueStates[RowCol(8, 8)], ClueState::No);
    EXPECT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::None);
}

// A base cell removed for good is not tried again: retrying it would accept the same puzzle
// and credit the removal to the later kind.
TEST_F(ClueTrials, RemovedBaseCellsAreSkipped) {
    gen.PrepareDig(1, ClueGenerator::FULL_PATTERN);
    gen.SetClues();
    gen.SolveClues(Kind::Full);
    ASSERT_EQ(gen.clueStates[1], ClueState::No);
    const int base[] = {1};
    gen.TryDig(Kind::Cross, base, ClueGenerator::CROSS_PATTERN);
    EXPECT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::Full);
    EXPECT_EQ(random.requests.size(), 1u);  // the shuffle of the one-entry table
}

// The symmetric kinds never remove the centre; the centre kind removes it last and keeps the
// reflection of the digging before it.
TEST_F(ClueTrials, OnlyTheCentreKindRemovesTheCentre) {
    for (int k = 0; k <= static_cast<int>(Kind::Singles); ++k) {
        gen.clueStates.fill(ClueState::Yes);
        gen.TryReflect(static_cast<Kind>(k));
        int removed = 0;
        for (ClueState s : gen.clueStates) removed += s == ClueState::No;
        EXPECT_GT(removed, 0) << "kind " << k;
        EXPECT_EQ(gen.clueStates[40], ClueState::Yes) << "kind " << k;
        for (ClueState s : gen.clueStates) EXPECT_NE(s, ClueState::Check);
    }
    gen.clueStates.fill(ClueState::Yes);
    gen.clueInfo.Clear();
    Trial({0, 8, 72, 80}, Kind::Cross);
    ASSERT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::Cross);
    gen.TryReflect(Kind::Center);
    EXPECT_EQ(gen.clueStates[40], ClueState::No);
    EXPECT_EQ(gen.clueInfo.numClues, 76);
    EXPECT_EQ(gen.clueInfo.reflection, SudokuInfo::Reflection::Cross);
}

// A hint asked right after generating searches for its guess from where the solver's last
// guesses ended. The last trial is the centre's, on the final givens with the centre empty:
// generating must leave that cell where a full solve of that trial with a limit of ten does.
TEST(ClueGenerator, LeavesTheGuessSearchWhereTheLastTrialsFullSolveEnds) {
    SeededRandom random;
    Solver solver;
    int moved = 0;
    for (int lvl = 1; lvl <= 5; ++lvl) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SudokuState::lastGuess = 77;
            const Made made = MakePuzzle(random.rnd, seed * 31337, static_cast<Level>(lvl));
            const int left = SudokuState::lastGuess;
            Grid lastTrial = made.givens;
            lastTrial[40] = 0;
            SudokuState::lastGuess = 77;
            SudokuInfo info;
            solver.Solve(lastTrial, 10, info);
            EXPECT_EQ(left, SudokuState::lastGuess) << "level " << lvl << " seed " << seed;
            moved += left != 0;
        }
    }
    SudokuState::NewSolve();
    EXPECT_GT(moved, 10);  // many last trials guess at all
}

// Seed -> puzzle pins the whole draw order of both generators: these must never change.
TEST(ClueGenerator, GoldenPuzzles) {
    SeededRandom random;
    struct Case {
        uint32_t seed;
        Level level;
        const char* givens;
        Level graded;
    } cases[] = {
        {100, Level::Simple,
         "6.59824.1.9.....2.4.73.58.95.92367.88.65.13.23.28749.69.41.32.7.5.....9.2.17496.5",
         Level::Simple},
        {271, Level::Easy,
         "7..193..8.6.4.8.7...8.7.1..17.....254.3.5.8.782.....36..9.6.2...5.8.4.9.6..912..3",
         Level::Easy},
        {1002, Level::Medium,
         "5.7.4.1.8.8.....4.4..9.8..6..28.56..8...2...1..54.18..6..2.7..9.1.....8.2.8.9.3.7",
         Level::Medium},
        {55553, Level::Hard,
         "...4.1...18..6..5...2.3.4..2....8..4.75...39.9....5..2..8.9.6..53..2..4....1.4...",
         Level::Hard},
        {999999994, Level::Master,
         "4...7...2.3.....4...2..45......9.2..9..348..6..7.1.8....87.53...9.....7.7...8....",
         Level::Master},
        // No removal reached the target: the puzzle stays one level below it.
        {9, Level::Master,
         "6.......8.38.4..9..29...53....35.....6.....7....61.....94...72..5..6..4.2.......1",
         Level::Hard},
    };
    for (const Case& c : cases) {
        const Made made = MakePuzzle(random.rnd, c.seed, c.level);
        EXPECT_EQ(SudokuUtils::Pack(made.givens), c.givens) << "seed " << c.seed;
        EXPECT_EQ(made.info.level, c.graded) << "seed " << c.seed;
    }
}

}  // namespace
