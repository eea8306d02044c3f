#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The game-services platform of this build, standing in for the Google game-services SDK and
// the engine's social interface: a local profile that signs in on this device and local
// leaderboards that keep the player's best score of each board in the preference store, shown
// on screens that the window layer draws. Sign-in can be made to fail (tests, --sign-in fail).
class LocalGameServices {
public:
    enum class SignInOutcome { Succeed, Fail };
    using SignInCallback = std::function<void(bool succeeded)>;

    // The leaderboard screens, drawn by the window layer.
    class Screens {
    public:
        virtual ~Screens() = default;
        virtual void ShowLeaderboardList() = 0;
        virtual void ShowLeaderboard(const std::string& leaderId) = 0;
        // One of the screens is open.
        virtual bool IsShowing() const = 0;
    };

    // 1 once the local profile has signed in on this device: later starts sign in silently.
    static constexpr const char* PROFILE_KEY = "GamesProfile";
    // Followed by a leaderboard id: the best score reported to that board, in decimal.
    static constexpr const char* SCORE_KEY_PREFIX = "GamesBoard_";

    static LocalGameServices& Instance();

    // How sign-ins end: a test switch, and the --sign-in start-up flag.
    SignInOutcome signInOutcome = SignInOutcome::Succeed;
    // Sign-ins started, silent or interactive, since the last Restart().
    int signInAttempts = 0;

    // Whether the service logs what it is asked to do.
    void SetDebugLog(bool on) { debugLog = on; }
    // Makes this service the engine's active social platform.
    void Activate();
    bool IsActive() const { return active; }
    // Signs the local profile in and calls `callback` with the outcome. A silent sign-in only
    // succeeds for a profile that has signed in on this device before.
    void SignIn(bool silent, const SignInCallback& callback);
    // The engine's local user: signed in through the active platform.
    bool IsAuthenticated() const { return active && signedIn; }

    // Keeps `score` when it beats the board's best; false when not signed in or the id is empty.
    bool ReportScore(const std::string& leaderId, int64_t score);
    // The best score of a board, none when nothing was reported to it.
    std::optional<int64_t> BestScore(const std::string& leaderId) const;

    // The screen of all leaderboards, and of one. Both throw std::runtime_error when there is no
    // window to draw them (no screens installed), and the second std::invalid_argument for an
    // empty id.
    void ShowLeaderboardsUI();
    void ShowLeaderboardUI(const std::string& leaderId);
    // A leaderboard screen is open. On a phone it is a window of its own, which takes the back
    // key while it is up.
    bool IsShowingScreen() const { return screens && screens->IsShowing(); }
    // Installs the window layer's screens (nullptr: none); the caller keeps ownership.
    void SetScreens(Screens* windowScreens) { screens = windowScreens; }

    // As at the start of a run: inactive, signed out, sign-ins succeed, debug log on, nothing
    // counted. The stored profile and scores and the installed screens stay.
    void Restart();

private:
    void DebugLog(const std::string& line) const;
    Screens& RequireScreens() const;

    bool active = false;
    bool signedIn = false;
    bool debugLog = true;
    Screens* screens = nullptr;
};
