#include "cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

struct CliRun {
    int code;
    std::string out, err;
};

CliRun Cli(std::vector<std::string> args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(Cli, SolvePrintsSolutionCountAndLevel) {
    const CliRun r = Cli({"solve"}, kPuzzle + "\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, kSolution + " 1 Hard\n");
}

TEST(Cli, SolveCountsUpToMax) {
    const std::string empty(81, '.');
    EXPECT_EQ(Cli({"solve", "--max", "5"}, empty + "\n").out.substr(82), "5 None\n");
    EXPECT_EQ(Cli({"solve"}, empty + "\n").out.substr(82), "2 None\n");
    std::string clash = kPuzzle;
    clash[1] = '4';
    EXPECT_EQ(Cli({"solve"}, clash + "\r\n").out, std::string(81, '.') + " 0 None\n");
}

TEST(Cli, GradePrintsTheCounters) {
    const CliRun r = Cli({"grade"}, kPuzzle + "\n");
    EXPECT_EQ(r.code, 0);
    std::istringstream fields(r.out);
    std::string level;
    int solutions = 0, clues = 0;
    fields >> level >> solutions >> clues;
    EXPECT_EQ(level, "Hard");
    EXPECT_EQ(solutions, 1);
    EXPECT_EQ(clues, 17);
}

TEST(Cli, BadLinesAreReportedAndTheRestStillProcessed) {
    const CliRun r = Cli({"solve"}, "too short\n" + kPuzzle + "\n\n" + kPuzzle + "\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, kSolution + " 1 Hard\n" + kSolution + " 1 Hard\n");
    EXPECT_NE(r.err.find("error: line 1: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("error: line 3: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 2"), std::string::npos) << r.err;
}

TEST(Cli, UsageErrors) {
    EXPECT_EQ(Cli({}, "").code, 2);
    EXPECT_EQ(Cli({"frobnicate"}, "").code, 2);
    for (auto bad : {std::vector<std::string>{"solve", "--max"}, {"solve", "--max", "0"},
                     {"solve", "--max", "x"}, {"solve", "--fast"}, {"grade", "--max", "2"}}) {
        const CliRun r = Cli(bad, kPuzzle);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("error:"), std::string::npos);
    }
    const CliRun help = Cli({"--help"}, "");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("solve [--max N]"), std::string::npos);
    EXPECT_NE(help.out.find("grade"), std::string::npos);
}

}  // namespace
