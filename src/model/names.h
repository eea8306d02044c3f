#pragma once

#include <string_view>

// The names of the game's two scenes.
class Names {
public:
    // All menus, panels and windows.
    static constexpr std::string_view MainMenuScene = "MainMenu";
    // The puzzle screen.
    static constexpr std::string_view PuzzleScene = "Puzzle";
};
