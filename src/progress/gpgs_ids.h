#pragma once

// The Google game-services ids of the eight leaderboards, by leaderboard number 0-7. They are
// constants of the build: placeholders of the issued form, which a release build replaces with
// the values its Play console issued.
class GPGSIds {
public:
    static constexpr const char* leaderboard_gentle_sudokus = "CgkInumerellaEAIQAQ";
    static constexpr const char* leaderboard_easy_sudokus = "CgkInumerellaEAIQAg";
    static constexpr const char* leaderboard_medium_sudokus = "CgkInumerellaEAIQAw";
    static constexpr const char* leaderboard_hard_sudokus = "CgkInumerellaEAIQBA";
    static constexpr const char* leaderboard_master_sudokus = "CgkInumerellaEAIQBQ";
    static constexpr const char* leaderboard_daily_sudokus = "CgkInumerellaEAIQBg";
    static constexpr const char* leaderboard_pyramids_built = "CgkInumerellaEAIQBw";
    static constexpr const char* leaderboard_pyramid_blocks = "CgkInumerellaEAIQCA";
};
