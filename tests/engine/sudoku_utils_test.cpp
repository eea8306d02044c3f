/*
 * Checks the text form of a grid, the fixed lookup tables for groups, peers and strips, and the
 * shuffle. Unpack and Pack are tested apart and then as a round trip. The tables are compared with
 * hand-written lists and also cross-checked, with peers rebuilt from the group lists, so a wrong
 * entry in one table shows up against another. Shuffle tests replace the random source with a
 * script and check which draws were requested as well as the resulting order.
 */
#include "engine/sudoku_utils.h"
#include "support/scripted_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Unlisted cells stay 0. Values are stored unchecked, which lets a test put in -1.
Grid GridWith(std::initializer_list<std::pair<int, int>> cells) {
    Grid g{};
    for (auto [cell, value] : cells) g[cell] = value;
    return g;
}

struct UnpackCase {
    const char* name;
    std::string text;
    Grid expected;
};

class DigitStringRead : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(DigitStringRead, ReadsFirst81Characters) {
    EXPECT_EQ(SudokuUtils::Unpack(GetParam().text), GetParam().expected);
}

// Characters other than 1 to 9 read as 0, and those after the 81st are ignored. The edge cases put
// digits in cells 0 and 80 to catch an index that is off by one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitStringRead,
    ::testing::Values(
        UnpackCase{"dots", std::string(81, '.'), Grid{}},
        UnpackCase{"zeros", std::string(81, '0'), Grid{}},
        UnpackCase{"blanks_and_letters", std::string(40, ' ') + std::string(41, 'x'), Grid{}},
        UnpackCase{"five_top_left", "5" + std::string(80, '.'), GridWith({{0, 5}})},
        UnpackCase{"last_cell", std::string(80, '.') + "9", GridWith({{80, 9}})},
        UnpackCase{"extra_characters_ignored", std::string(81, '.') + "7", Grid{}},
        UnpackCase{"nine_and_zero_edges", "90" + std::string(78, '.') + "1", GridWith({{0, 9}, {80, 1}})}),
    [](const auto& paramInfo) { return paramInfo.param.name; });

TEST(DigitString, ShortTextIsTheOneError) {
    // One character short of a full grid is already refused.
    EXPECT_THROW(SudokuUtils::Unpack(std::string(80, '.')), std::invalid_argument);
    EXPECT_THROW(SudokuUtils::Unpack(""), std::invalid_argument);
}

TEST(DigitString, WritesDotsForEmptyAndNegativeValues) {
    EXPECT_EQ(SudokuUtils::Pack(Grid{}), std::string(81, '.'));
    // The -1 is written as a dot and left out of the digit count, so NumDigits gives 2 for three
    // non-zero cells.
    Grid g = GridWith({{0, 5}, {1, -1}, {80, 9}});
    EXPECT_EQ(SudokuUtils::Pack(g), "5" + std::string(79, '.') + "9");
    std::string builder = "s:";
    // This overload appends to the text it is given, so the "s:" prefix survives.
    EXPECT_EQ(SudokuUtils::Pack(builder, g), "s:5" + std::string(79, '.') + "9");
    EXPECT_EQ(SudokuUtils::NumDigits(g), 2);
}

TEST(DigitString, RoundTripsARealPuzzle) {
    // Blanks must be dots here: Pack writes dots, so a puzzle spelled with zeros would not come
    // back the same.
    const std::string p =
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    EXPECT_EQ(SudokuUtils::Pack(SudokuUtils::Unpack(p)), p);
    EXPECT_EQ(SudokuUtils::NumDigits(SudokuUtils::Unpack(p)), 17);
}

// Groups 0 to 8 are rows, 9 to 17 columns and 18 to 26 boxes. Box 4 is therefore group 22, and its
// first cell is row 3, column 3, which is 30.
TEST(Geometry, GroupListsFollowTheirFixedOrder) {
    EXPECT_THAT(SudokuUtils::grpCells[0], ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(SudokuUtils::grpCells[9 + 4], ElementsAre(4, 13, 22, 31, 40, 49, 58, 67, 76));
    EXPECT_THAT(SudokuUtils::grpCells[18], ElementsAre(0, 1, 2, 9, 10, 11, 18, 19, 20));
    EXPECT_THAT(SudokuUtils::grpCells[22], ElementsAre(30, 31, 32, 39, 40, 41, 48, 49, 50));
    EXPECT_THAT(SudokuUtils::grpCells[26], ElementsAre(60, 61, 62, 69, 70, 71, 78, 79, 80));
}

TEST(Geometry, EveryCellBelongsToItsThreeGroups) {
    for (int c = 0; c < 81; ++c) {
        for (int g : {int(SudokuUtils::cellRowGrp[c]), int(SudokuUtils::cellColGrp[c]),
                      int(SudokuUtils::cellBoxGrp[c])}) {
            const auto& cells = SudokuUtils::grpCells[g];
            EXPECT_EQ(std::count(cells.begin(), cells.end(), c), 1) << "cell " << c << " group " << g;
        }
        // Membership alone would still pass if the row and column tables were exchanged; these
        // bounds tie each table to its own range of groups.
        EXPECT_LT(SudokuUtils::cellRowGrp[c], 9);
        EXPECT_GE(SudokuUtils::cellColGrp[c], 9);
        EXPECT_GE(SudokuUtils::cellBoxGrp[c], 18);
    }
}

TEST(Geometry, PeersAreTheOtherCellsOfTheThreeGroupsAscending) {
    EXPECT_THAT(SudokuUtils::linkCells[40],
                ElementsAre(4, 13, 22, 30, 31, 32, 36, 37, 38, 39, 41, 42, 43, 44, 48, 49, 50, 58, 67, 76));
    for (int c = 0; c < 81; ++c) {
        // The set drops cells shared by two groups, leaving 8 + 8 + 4 = 20 peers, and sorts them,
        // so the comparison checks ascending order too.
        std::set<int> expected;
        for (int g : {int(SudokuUtils::cellRowGrp[c]), int(SudokuUtils::cellColGrp[c]),
                      int(SudokuUtils::cellBoxGrp[c])})
            for (int p : SudokuUtils::grpCells[g])
                if (p != c) expected.insert(p);
        EXPECT_THAT(SudokuUtils::linkCells[c], ElementsAreArray(expected)) << "cell " << c;
    }
}

TEST(Geometry, LinkedStripsAreLineThenBox) {
    // Strips are numbered row by row in a 3 by 3 square. Each list gives the other two in the same
    // row, then the other two in the same column: strip 4 has 3 and 5, then 1 and 7.
    const std::array<std::array<int, 4>, 9> expected = {{{1, 2, 3, 6}, {0, 2, 4, 7}, {0, 1, 5, 8},
                                                         {4, 5, 0, 6}, {3, 5, 1, 7}, {3, 4, 2, 8},
                                                         {7, 8, 0, 3}, {6, 8, 1, 4}, {6, 7, 2, 5}}};
    for (int s = 0; s < 9; ++s)
        EXPECT_THAT(SudokuUtils::linkStrips[s], ElementsAreArray(expected[s])) << "strip " << s;
}

TEST(RandomOrder, DrawsOncePerPositionOverTheWholeArray) {
    // RandomOrder is not handed this object, so it must exist before the shuffle runs. The swaps
    // give 30 20 10, then 30 10 20, then 20 10 30.
    ScriptedRandom rnd({2, 2, 0});
    std::array<int, 3> values = {10, 20, 30};
    SudokuUtils::RandomOrder(values);
    // i=0 swaps with 2, i=1 swaps with 2, i=2 swaps with 0.
    EXPECT_THAT(values, ElementsAre(20, 10, 30));
    // The range stays the whole array at each position. Narrowing it would change the order that a
    // given seed produces.
    EXPECT_THAT(rnd.requests, ElementsAre(std::pair(0, 3), std::pair(0, 3), std::pair(0, 3)));
}

TEST(RandomOrder, OneElementDrawsOnceAndEmptyDrawsNothing) {
    ScriptedRandom rnd;
    std::array<int, 1> one = {7};
    SudokuUtils::RandomOrder(one);
    EXPECT_EQ(one[0], 7);
    // A single element still uses up one draw, which shifts the values that later callers get from
    // the same source.
    EXPECT_EQ(rnd.requests.size(), 1u);
    SudokuUtils::RandomOrder(std::span<int>());
    EXPECT_EQ(rnd.requests.size(), 1u);
}

}  // namespace
