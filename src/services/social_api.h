#pragma once

#include "engine/process_state.h"
#include "model/game_manager.h"
#include "platform/store_platform.h"
#include "platform/translatable.h"
#include "progress/statistics.h"

#include <cstdint>
#include <functional>
#include <string>

// The game's front to the platform's game services: sign-in, leaderboard screens and score
// reporting. It also decides, once per run, which store and platform the game runs on, and by
// that whether the Google game services or the engine's general social interface are used.
class SocialAPI {
public:
    using Platform = StorePlatform;

    using LoginCallback = std::function<void(bool succeeded)>;
    using MessageHandler = std::function<void(const std::string& msg)>;

    static constexpr const char* SIGN_IN_NEEDED_MSG =
        QT_TRANSLATE_NOOP("SocialAPI", "You need to be signed in\nto access the leaderboards.");

    // The process-wide fields with their values at process start.
    struct ProcessFields {
        // The decided platform; Unset until the first CheckPlatform().
        Platform platform = Platform::Unset;
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    static inline Platform& platform = processFields.platform;
    // How the player is told something: the window layer installs the game's message box; with
    // none installed (no window) messages go nowhere.
    static inline MessageHandler showMessage;

    // Decides the platform on the first call, from the store that installed the app and, failing
    // that, from whether Google Play services are available; later calls return that decision.
    // A failure of the Android bridge is logged and leaves AltAndroid or the value reached so far.
    static Platform CheckPlatform();

    // Once, when the game's services start: decides the platform; on Google it activates the
    // Google game services quietly and tries a silent sign-in, whose outcome is ignored.
    static void Start();
    // An interactive sign-in on Google, then `callback` with its outcome; elsewhere nothing
    // happens and `callback` is never called.
    static void Login(const LoginCallback& callback);
    // The engine's local user is signed in.
    static bool IsLoggedIn();
    // Leaves the player signed in with the service; it only makes sure the platform is decided.
    static void Logout();

    // The identifier of leaderboard `num` (0-7) on the decided platform; empty for another number.
    static std::string GetLeaderId(int num);
    // Sends a score to leaderboard `num` (0-7) while the player is signed in to the game
    // services; does nothing otherwise. The outcome is ignored.
    static void ReportLeaderScore(int num, int64_t score);
    // The platform's screen of every leaderboard, or the sign-in message when signed out.
    static void ShowLeaderboardList();
    // The screen of leaderboard `num`: the Google one on Google, the general one elsewhere; the
    // sign-in message when signed out. A failure of the screen is logged.
    static void ShowLeaderboard(int num);
};

inline SocialAPI::ProcessFields SocialAPI::processFields;
// In every program that uses the game services, the statistics' scores go to the leaderboards,
// and a reset of the process decides the platform again.
inline const bool socialApiHooksAdded = [] {
    Statistics::reportScore = &SocialAPI::ReportLeaderScore;
    return ProcessState::AddReset("SocialAPI", [] { SocialAPI::processFields = {}; });
}();
