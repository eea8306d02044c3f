#pragma once

#include <array>
#include <string_view>

// The pictures of the tables that have a texture and of the effects drawn on plain tables, as
// resource URLs, for the puzzle screen's background and the Settings thumbnails alike.
struct TablePictures {
    // Tables from this number on are textured; effects from this number on have a picture.
    static constexpr int FIRST_PICTURE_TABLE = 9;
    static constexpr int FIRST_EFFECT = 2;

    static constexpr std::array<std::string_view, 12> TABLES = {
        "qrc:/assets/tables/pine.png",   "qrc:/assets/tables/oak.png",    "qrc:/assets/tables/walnut.png",
        "qrc:/assets/tables/metal.png",  "qrc:/assets/tables/nebula.png", "qrc:/assets/tables/cosmic.png",
        "qrc:/assets/tables/night.png",  "qrc:/assets/tables/hot.png",    "qrc:/assets/tables/lava.png",
        "qrc:/assets/tables/algae.png",  "qrc:/assets/tables/cells.png",  "qrc:/assets/tables/candy.png",
    };
    static constexpr std::array<std::string_view, 7> EFFECTS = {
        "qrc:/assets/effects/silver.png", "qrc:/assets/effects/gold.png", "qrc:/assets/effects/green.png",
        "qrc:/assets/effects/purple.png", "qrc:/assets/effects/down.svg", "qrc:/assets/effects/up.svg",
        "qrc:/assets/effects/radial.svg",
    };

    // The texture of table `tableNum`, empty for a plain table or a number out of range.
    static constexpr std::string_view ForTable(int tableNum) { return At(TABLES, tableNum - FIRST_PICTURE_TABLE); }
    // The picture of effect `swirlNum`, empty for none.
    static constexpr std::string_view ForEffect(int swirlNum) { return At(EFFECTS, swirlNum - FIRST_EFFECT); }

private:
    template <size_t N>
    static constexpr std::string_view At(const std::array<std::string_view, N>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < N ? list[static_cast<size_t>(index)] : std::string_view();
    }
};
