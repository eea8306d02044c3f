#include "engine/step_explainer.h"
#include "engine/clue_generator.h"
#include "engine/grid_generator.h"
#include "engine/solver.h"
#include "engine/sudoku_utils.h"
#include "support/grid_checks.h"
#include "support/puzzle_sets.h"
#include "support/seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Level = SudokuInfo::Level;
using Technique = StepExplainer::Technique;
using Step = StepExplainer::Step;

// Replays the steps on a candidate grid of its own: the digits placed so far and the
// candidates removed by locked candidates. Every step must hold on that grid, every digit
// must be the solution's, and the walk must end at the solution. Returns the first fault.
std::string CheckWalk(const StepExplainer::Result& r) {
    Grid g = r.givens;
    std::array<int, 81> removed{};  // candidates taken away by eliminations
    auto cands = [&](int c) {
        if (g[c] > 0) return 0;
        int m = 511 & ~removed[c];
        for (int p : SudokuUtils::linkCells[c])
            if (g[p] > 0) m &= ~(1 << (g[p] - 1));
        return m;
    };
    for (size_t i = 0; i < r.steps.size(); ++i) {
        const Step& s = r.steps[i];
        const std::string at = "step " + std::to_string(i) + " " + StepExplainer::Describe(s) + ": ";
        const int bit = 1 << (s.digit - 1);
        if (s.explanation.empty()) return at + "no explanation";
        if (s.IsPlacement()) {
            if (g[s.cell] > 0) return at + "cell already filled";
            if (s.digit != r.solution[s.cell]) return at + "not the solution's digit";
            const int m = cands(s.cell);
            if (!(m & bit)) return at + "digit not a candidate";
            if (s.technique == Technique::NakedSingle && m != bit) return at + "cell has other candidates";
            if (s.technique == Technique::HiddenSingle) {
                if (s.groups.size() != 1) return at + "needs one group";
                for (int c : SudokuUtils::grpCells[s.groups[0]])
                    if (c != s.cell && (cands(c) & bit)) return at + "digit has another place";
            }
            if (s.technique == Technique::Guess && (m != s.options || m == bit)) return at + "options wrong";
            g[s.cell] = s.digit;
            continue;
        }
        if (s.groups.size() != 2 || s.removed.empty()) return at + "needs two groups and removals";
        // The digit's places in the first group all lie in the second one...
        const auto& second = SudokuUtils::grpCells[s.groups[1]];
        for (int c : SudokuUtils::grpCells[s.groups[0]])
            if ((cands(c) & bit) && std::find(second.begin(), second.end(), c) == second.end())
                return at + "digit not locked";
        // ...and it is taken from the rest of the second group only.
        const auto& first = SudokuUtils::grpCells[s.groups[0]];
        for (int c : s.removed) {
            if (std::find(second.begin(), second.end(), c) == second.end() ||
                std::find(first.begin(), first.end(), c) != first.end())
                return at + "removal outside the rest of the group";
            if (!(cands(c) & bit)) return at + "removes no candidate";
            if (r.solution[c] == s.digit) return at + "removes the solution's digit";
            removed[c] |= bit;
        }
    }
    if (g != r.solution) return "the walk ends short of the solution";
    return {};
}

int CountOf(const StepExplainer::Result& r, Technique t) {
    int n = 0;
    for (const Step& s : r.steps) n += s.technique == t;
    return n;
}

// Checks one puzzle and returns the first fault; `grade` is the grading to agree with.
std::string CheckPuzzle(StepExplainer& explainer, const Grid& givens) {
    const StepExplainer::Result r = explainer.Explain(givens);
    if (!r.solved) return "not solved";
    if (!GridChecks::IsValidSolution(r.solution) || !GridChecks::KeepsGivens(givens, r.solution))
        return "bad solution";
    if (std::string fault = CheckWalk(r); !fault.empty()) return fault;
    const SudokuInfo& grade = r.grading;
    const SudokuInfo counted = StepExplainer::Count(r.steps, givens);
    if (counted.level != grade.level) return "level from the steps differs from the grade";
    if (counted.numClues != grade.numClues) return "clue counts differ";
    const int guesses = CountOf(r, Technique::Guess);
    if ((guesses > 0) != (grade.numGuesses > 0)) return "guesses where the solver made none, or none where it did";
    if (grade.numGuesses == 0) {
        // Without a guess the solver's search is the steps' own path: every counter agrees.
        if (counted.numHidden != grade.numHidden || counted.numOneHidden != grade.numOneHidden ||
            counted.numLocked != grade.numLocked)
            return "counters differ from the grading";
    }
    const bool locked = CountOf(r, Technique::Pointing) + CountOf(r, Technique::Claiming) > 0;
    if (grade.level <= Level::Medium && (locked || guesses > 0))
        return "locked candidates or a guess below Hard";
    return {};
}

TEST(StepExplainer, GoldenPuzzlesWalkSoundlyToTheirSolutionAtTheirGrade) {
    std::ifstream in(NUMERELLA_TESTS_DATA_DIR "/golden_puzzles.txt");
    ASSERT_TRUE(in) << "golden puzzles not found";
    StepExplainer explainer;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, number, level, seed, givens, solution;
        fields >> kind >> number >> level;
        if (kind != "seed") fields >> seed;
        fields >> givens >> solution;
        SCOPED_TRACE(line);
        const StepExplainer::Result r = explainer.Explain(SudokuUtils::Unpack(givens));
        EXPECT_EQ(SudokuUtils::Pack(r.solution), solution);
        EXPECT_STREQ(SudokuInfo::LevelEnumName(r.grading.level), level.c_str());
        EXPECT_EQ(CheckPuzzle(explainer, SudokuUtils::Unpack(givens)), "");
        ++n;
    }
    EXPECT_GT(n, 20);
}

// Generated puzzles of every level, graded by the solver as the game grades them.
TEST(StepExplainer, GeneratedPuzzlesOfEveryLevelWalkSoundlyAtTheirGrade) {
    constexpr int PER_LEVEL = 2000;
    SeededRandom random;
    Solver solver;
    StepExplainer explainer;
    std::array<int, 6> made{};
    std::array<int, 6> hardest{};
    int failures = 0;
    for (uint32_t seed = 1; seed < 200000; ++seed) {
        const Level target = static_cast<Level>(seed % 5 + 1);
        if (made[static_cast<int>(target)] >= PER_LEVEL) {
            bool done = true;
            for (int l = 1; l <= 5; ++l) done = done && made[l] >= PER_LEVEL;
            if (done) break;
            continue;
        }
        random.rnd.Seed(seed);
        GridGenerator grids;
        ClueGenerator clues;
        const Grid givens = clues.MakeClues(grids.MakeSolution(), target);
        Grid check = givens;
        SudokuInfo info;
        ASSERT_TRUE(solver.Solve(check, 2, info));
        const int lvl = static_cast<int>(info.level);
        if (made[lvl] >= PER_LEVEL) continue;
        ++made[lvl];
        const std::string fault = CheckPuzzle(explainer, givens);
        if (!fault.empty() && ++failures <= 5)
            ADD_FAILURE() << "seed " << seed << " " << SudokuUtils::Pack(givens) << ": " << fault;
        const StepExplainer::Result r = explainer.Explain(givens);
        const int h = StepExplainer::Hardest(r.steps);
        if (h >= 0) hardest[lvl] = std::max(hardest[lvl], StepExplainer::Difficulty(r.steps[h]));
    }
    EXPECT_EQ(failures, 0);
    for (int l = 1; l <= 5; ++l) EXPECT_EQ(made[l], PER_LEVEL) << "level " << l;
    // Master puzzles are the ones that need a guess; Hard ones get by with logic.
    EXPECT_EQ(hardest[5], 5);
    EXPECT_LE(hardest[4], 4);
    EXPECT_LE(hardest[3], 3);
}

class ExplainedSets : public ::testing::TestWithParam<std::string> {};

TEST_P(ExplainedSets, EveryPuzzleWalksSoundlyAtItsGrade) {
    if (PuzzleSetDir().empty()) GTEST_SKIP() << "puzzle sets not found at " << NUMERELLA_DATA_DIR;
    const PuzzleSet set = LoadPuzzleSet(GetParam());
    ASSERT_GT(set.puzzles.size(), 300u) << set.name;
    StepExplainer explainer;
    int failures = 0;
    for (size_t i = 0; i < set.puzzles.size(); ++i) {
        const std::string fault = CheckPuzzle(explainer, SudokuUtils::Unpack(set.puzzles[i]));
        if (!fault.empty() && ++failures <= 5)
            ADD_FAILURE() << set.name << " line " << i + 1 << ": " << set.puzzles[i] << ": " << fault;
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shared, ExplainedSets, ::testing::ValuesIn(PuzzleSetFiles()),
                         [](const auto& paramInfo) { return paramInfo.param.substr(0, paramInfo.param.find('_')); });

// Small hand-made cases: what each kind of step says and which groups it names.
TEST(StepExplainer, StepsNameTheirTechniqueGroupsAndWords) {
    StepExplainer explainer;
    // One cell missing: a naked single in its row, column and box, told with the hint's words.
    Grid g = SudokuUtils::Unpack(
        "534678912672195348198342567859761423426853791713924856961537284287419635345286170");
    StepExplainer::Result r = explainer.Explain(g);
    ASSERT_TRUE(r.solved);
    ASSERT_EQ(r.steps.size(), 1u);
    EXPECT_EQ(r.steps[0].technique, Technique::NakedSingle);
    EXPECT_EQ(r.steps[0].cell, 80);
    EXPECT_EQ(r.steps[0].digit, 9);
    EXPECT_EQ(r.steps[0].groups, (std::vector<int>{8, 17, 26}));
    EXPECT_EQ(r.steps[0].explanation,
              "Only one number is possible\nas all others can be found\nin the row, column or box.");
    EXPECT_EQ(StepExplainer::Describe(r.steps[0]), "r9c9 = 9 naked single");

    // A complete grid has no steps; two solutions and a clash are not explained.
    g[80] = 9;
    r = explainer.Explain(g);
    EXPECT_TRUE(r.solved);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_EQ(StepExplainer::Hardest(r.steps), -1);
    EXPECT_FALSE(explainer.Explain(Grid{}).solved);
    Grid clash{};
    clash[0] = clash[1] = 5;
    EXPECT_FALSE(explainer.Explain(clash).solved);
    // A wrong solution is left at once.
    Grid wrong = SudokuUtils::Unpack(
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    std::swap(wrong[0], wrong[1]);
    EXPECT_FALSE(explainer.Explain(SudokuUtils::Unpack(std::string(81, '.')), wrong).solved);
}

TEST(StepExplainer, MasterPuzzleShowsEveryKindOfStepAndItsHardestIsAGuess) {
    // The first golden Master puzzle.
    std::ifstream in(NUMERELLA_TESTS_DATA_DIR "/golden_puzzles.txt");
    std::string line, givens;
    while (std::getline(in, line))
        if (line.find(" Master ") != std::string::npos) {
            givens = line.substr(line.rfind(' ', line.size() - 83) + 1, 81);
            break;
        }
    ASSERT_EQ(givens.size(), 81u);
    StepExplainer explainer;
    const StepExplainer::Result r = explainer.Explain(SudokuUtils::Unpack(givens));
    ASSERT_TRUE(r.solved);
    const int h = StepExplainer::Hardest(r.steps);
    ASSERT_GE(h, 0);
    const Step& guess = r.steps[h];
    EXPECT_EQ(guess.technique, Technique::Guess);
    for (int i = 0; i < h; ++i) EXPECT_NE(r.steps[i].technique, Technique::Guess);
    EXPECT_TRUE(guess.groups.empty());
    EXPECT_NE(guess.explanation.find("possible numbers to consider."), std::string::npos);
    EXPECT_NE(guess.explanation.find("The solution's branch takes " + std::to_string(guess.digit)), std::string::npos);
    // The grid after all steps is the solution; halfway it keeps the givens and fills more.
    EXPECT_EQ(StepExplainer::GridAfter(r, static_cast<int>(r.steps.size())), r.solution);
    const Grid half = StepExplainer::GridAfter(r, h);
    EXPECT_TRUE(GridChecks::KeepsGivens(r.givens, half));
    EXPECT_EQ(half[guess.cell], 0);
}

}  // namespace
