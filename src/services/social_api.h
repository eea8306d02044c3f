#pragma once

#include <cstdint>

// The game's front to the platform's game services; it also decides, once per run, which store
// and platform the game runs on.
class SocialAPI {
public:
    enum class Platform : int32_t { Unset = 0, Google = 1, Amazon = 2, AltAndroid = 3, IOS = 4, NotMobile = 5 };

    // The decided platform; Unset until the first CheckPlatform().
    static inline Platform platform = Platform::Unset;

    // Decides the platform on the first call, from the store that installed the app and, failing
    // that, from whether Google Play services are available; later calls return that decision.
    // A failure of the Android bridge is logged and leaves AltAndroid or the value reached so far.
    static Platform CheckPlatform();

    // Sends a score to leaderboard `board` (0-7) while the player is signed in to the game
    // services; does nothing otherwise.
    static void ReportLeaderScore(int board, int64_t score);
};
