#pragma once

#include "platform/translatable.h"

#include <array>
#include <cstdint>
#include <string_view>

// The house adverts of this build: tips about the game itself and the promotion of the maker's
// three other games, which the advert network of the desktop serves in every format.
class HouseAds {
public:
    struct Ad {
        std::string_view id;
        std::string_view title;
        std::string_view tagline;  // one line, for banners
        std::string_view text;     // a few lines, for full-screen adverts
        // Label of the advert's button: the store page of a promoted game, or the dismissal of
        // a tip.
        std::string_view action;
        std::string_view storeId;  // the promoted game's package name; empty for a tip
        std::string_view picture;  // path of its picture among the assets
        uint32_t accent;           // 0xRRGGBB

        bool IsPromotion() const { return !storeId.empty(); }
    };

    // The store ids of the three promoted games, in the order of the more-games panel.
    static constexpr std::array<std::string_view, 3> gameIds = {
        "app.numerella.kakuro",
        "app.numerella.nonograms",
        "app.numerella.killer",
    };

    // In the order the network serves them, in turn.
    static constexpr std::array<Ad, 7> ads = {{
        {"daily", QT_TRANSLATE_NOOP("HouseAds", "Try the daily puzzles"), QT_TRANSLATE_NOOP("HouseAds", "Five new puzzles every day"),
         QT_TRANSLATE_NOOP("HouseAds", "Five fresh puzzles every day, one for each level and the same for every player. Solve one "
         "for a star and a spin of the reward wheel."),
         QT_TRANSLATE_NOOP("HouseAds", "Got it"), "", "ads/daily.svg", 0xffc53d},
        {"kakuro", QT_TRANSLATE_NOOP("HouseAds", "Kakuro Kingdom"), QT_TRANSLATE_NOOP("HouseAds", "Crossword sums for number lovers"),
         QT_TRANSLATE_NOOP("HouseAds", "Fill every run of cells to its total. Hundreds of hand-graded kakuro puzzles from the "
         "makers of Numerella."),
         QT_TRANSLATE_NOOP("HouseAds", "Get it"), gameIds[0], "games/kakuro.svg", 0xf06a3c},
        {"pyramids", QT_TRANSLATE_NOOP("HouseAds", "Play the Sudoku Pyramids"), QT_TRANSLATE_NOOP("HouseAds", "Six towers, one brick at a time"),
         QT_TRANSLATE_NOOP("HouseAds", "Build six towers brick by brick. Every brick is a puzzle, and every level of a tower is a "
         "little harder than the last."),
         QT_TRANSLATE_NOOP("HouseAds", "Got it"), "", "ads/pyramids.svg", 0xff9e6b},
        {"nonograms", QT_TRANSLATE_NOOP("HouseAds", "Nonogram Nights"), QT_TRANSLATE_NOOP("HouseAds", "Paint hidden pictures with logic"),
         QT_TRANSLATE_NOOP("HouseAds", "Shade the cells the number clues ask for and watch a picture appear. Calm, clever puzzles "
         "that never need a guess."),
         QT_TRANSLATE_NOOP("HouseAds", "Get it"), gameIds[1], "games/nonograms.svg", 0x1f9e9a},
        {"hints", QT_TRANSLATE_NOOP("HouseAds", "Stuck? Ask for a hint"), QT_TRANSLATE_NOOP("HouseAds", "Assist shows where to look next"),
         QT_TRANSLATE_NOOP("HouseAds", "Assist first marks the cell to look at, then explains why, and only then reveals the "
         "digit."),
         QT_TRANSLATE_NOOP("HouseAds", "Got it"), "", "ads/hints.svg", 0x4fc3ff},
        {"killer", QT_TRANSLATE_NOOP("HouseAds", "Killer Cages"), QT_TRANSLATE_NOOP("HouseAds", "Sudoku with sums"),
         QT_TRANSLATE_NOOP("HouseAds", "Classic sudoku rules, and every dashed cage adds up to its number. From gentle to "
         "fiendish, from the makers of Numerella."),
         QT_TRANSLATE_NOOP("HouseAds", "Get it"), gameIds[2], "games/killer.svg", 0x6a4ad9},
        {"custom", QT_TRANSLATE_NOOP("HouseAds", "Make your own puzzles"), QT_TRANSLATE_NOOP("HouseAds", "Type in any puzzle and play it"),
         QT_TRANSLATE_NOOP("HouseAds", "Type in a puzzle from a newspaper or a friend: the game checks as you type that it has "
         "exactly one solution."),
         QT_TRANSLATE_NOOP("HouseAds", "Got it"), "", "ads/custom.svg", 0x39c48a},
    }};
};
