/*
 * Checks how command-line arguments become options. Each test hands argument lists to
 * AppFlags::Parse, then reads the result's error, which is empty when the list is accepted, and
 * its options. Accepted values are compared with exact results; most refusals need only some
 * error, but the size and length limits also have their wording checked.
 */
#include "app/app_flags.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AppFlags, ReadsEveryFlag) {
    const AppFlags::Result r = AppFlags::Parse(
        {"--data-dir", "/tmp/n", "--size", "844x390", "--safe-area", "47,0,34,10", "--screenshot", "/tmp/x.png",
         "--after", "0.5", "--region", "DE", "--language", "de", "--android-bridge", "installer=,play=0"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    EXPECT_EQ(o.dataDir, "/tmp/n");
    EXPECT_EQ(o.windowSize, QSize(844, 390));
    // The flag lists top, right, bottom, left, while QMarginsF starts at the left, so 47,0,34,10
    // becomes (10, 47, 0, 34).
    EXPECT_EQ(o.safeAreaInsets, QMarginsF(10, 47, 0, 34));  // left, top, right, bottom
    EXPECT_EQ(o.screenshotFile, "/tmp/x.png");
    EXPECT_DOUBLE_EQ(o.screenshotAfter, 0.5);
    EXPECT_EQ(o.region, "DE");
    EXPECT_EQ(o.language, "de");
    EXPECT_EQ(o.androidBridge, "installer=,play=0");
    EXPECT_FALSE(o.showHelp);
    // The largest value 32 unsigned bits can hold; one more is among the refused values below.
    EXPECT_EQ(AppFlags::Parse({"--random-seed", "4294967295"}).options.randomSeed, 4294967295u);
}

TEST(AppFlags, DefaultsToAPhoneInPortrait) {
    const AppFlags::Result r = AppFlags::Parse({});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.windowSize, QSize(390, 844));
    EXPECT_EQ(r.options.safeAreaInsets, QMarginsF());
    // These stay unset rather than taking a default value, so a flag left out can be told from one
    // that was given.
    EXPECT_FALSE(r.options.region.has_value());
    EXPECT_FALSE(r.options.androidBridge.has_value());
    EXPECT_FALSE(r.options.randomSeed.has_value());
    EXPECT_TRUE(AppFlags::Parse({"--help"}).options.showHelp);
    EXPECT_FALSE(r.options.showVersion);
    EXPECT_TRUE(AppFlags::Parse({"--version"}).options.showVersion);
}

TEST(AppFlags, RejectsMalformedFlags) {
    // A bad --after value comes with --screenshot, so that the value itself is at fault; a good
    // one, 1, is refused when it stands alone. 20x20 is well formed but still refused.
    const std::vector<QStringList> bad = {
        {"--size", "390"},        {"--size", "390x"},          {"--size", "20x20"},
        {"--size", "-390x844"},   {"--safe-area", "1,2,3"},    {"--safe-area", "1,2,x,4"},
        {"--safe-area", "-1,0,0,0"}, {"--after", "soon", "--screenshot", "x.png"},
        {"--after", "-1", "--screenshot", "x.png"}, {"--after", "1"}, {"--screenshot"},
        {"--data-dir", ""},       {"--fullscreen"},            {"extra"},
        {"--android-bridge", "play=yes"}, {"--android-bridge", "rotation"}, {"--android-bridge", "store=x"},
        {"--random-seed", "-1"}, {"--random-seed", "x"}, {"--random-seed", "4294967296"},
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_NE(AppFlags::Parse(args).error, "");
    }
}

TEST(AppFlags, RefusesWindowSizesPastAScreensWithAClearError) {
    EXPECT_EQ(AppFlags::Parse({"--size", "4096x4096"}).error, "");
    // Each side has its own limit: 4097x800 covers far fewer pixels than the accepted 4096x4096,
    // yet is refused for its width.
    for (const QString size : {"10000x10000", "4097x800", "390x99999"}) {
        SCOPED_TRACE(size.toStdString());
        EXPECT_EQ(AppFlags::Parse({"--size", size}).error,
                  QStringLiteral("bad value for --size: %1 is too large (at most 4096x4096)").arg(size));
    }
}

// A value longer than any path the system opens is refused by name, for paths and the rest alike;
// one of exactly the limit still reads.
TEST(AppFlags, RefusesOverlongValues) {
    const QString longest(AppFlags::MAX_VALUE_LENGTH, u'd');
    EXPECT_EQ(AppFlags::Parse({"--data-dir", longest}).error, "");
    // Multi-byte characters count by their bytes, as the system counts a path.
    const QString wide(AppFlags::MAX_VALUE_LENGTH / 2 + 1, QChar(0x00e9));
    for (const QString flag : {"--data-dir", "--screenshot", "--region", "--ads"}) {
        SCOPED_TRACE(flag.toStdString());
        // The first value is one character over. The second has only about half the limit in
        // characters, but each takes two bytes in UTF-8: a limit of 100 would give 51 characters
        // and 102 bytes.
        for (const QString& value : {longest + QChar(u'd'), wide}) {
            const QString error = AppFlags::Parse({flag, value}).error;
            EXPECT_TRUE(error.startsWith(QStringLiteral("value for %1 is too long").arg(flag))) << error.toStdString();
            // Keeps the message from repeating the overlong value.
            EXPECT_LT(error.size(), 100);
        }
    }
}

TEST(StartPuzzleFlag, ReadsModeAndLevelByNameOrNumber) {
    struct Case {
        const char* value;
        int mode, level;  // mode 0: refused
    };
    // Names match in either case, and a name and its number give the same mode. Level 0 is valid
    // with mode 4, so a refusal is marked by mode 0 instead. Refused are a missing level, a level
    // of 6, the mode None, a third part and empty parts.
    for (const Case& c : {Case{"Plain:Medium", 1, 3}, Case{"plain:gentle", 1, 1}, Case{"Daily:5", 3, 5},
                          Case{"4:0", 4, 0}, Case{"Solver:Master", 5, 5}, Case{"Plain", 0, 0}, Case{"Plain:6", 0, 0},
                          Case{"None:3", 0, 0}, Case{"Plain:3:1", 0, 0}, Case{":", 0, 0}}) {
        SCOPED_TRACE(c.value);
        const AppFlags::Result r = AppFlags::Parse({"--start-puzzle", c.value});
        if (c.mode == 0) {
            EXPECT_FALSE(r.error.isEmpty());
            continue;
        }
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        // Ends the test here if no puzzle was set, before the lines below read the empty optional.
        ASSERT_TRUE(r.options.startPuzzle.has_value());
        EXPECT_EQ(r.options.startPuzzle->mode, c.mode);
        EXPECT_EQ(r.options.startPuzzle->level, c.level);
    }
}

}  // namespace
