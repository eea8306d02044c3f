/*
 * Keeps leaderboard scores in the preference store and simulates a sign-in whose outcome is set
 * beforehand. A successful sign-in leaves a profile mark in the store, which lets later silent
 * sign-ins succeed. Scores are accepted only from an authenticated player, and the best one per
 * leaderboard is kept. Requests to show leaderboards are passed on to the screens, which may be
 * absent.
 */
#include "local_game_services.h"

#include "platform/log.h"
#include "platform/preference_store.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace {

std::string ScoreKey(const std::string& leaderId) { return LocalGameServices::SCORE_KEY_PREFIX + leaderId; }

// A stored score; none when it is absent or unreadable (then the next report replaces it).
std::optional<int64_t> ParseScore(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number with anything after it, or one too large for 64 bits, counts as unreadable.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

LocalGameServices& LocalGameServices::Instance() {
    static LocalGameServices services;
    return services;
}

void LocalGameServices::Activate() {
    active = true;
    DebugLog("activated as the social platform");
}

void LocalGameServices::SignIn(bool silent, const SignInCallback& callback) {
    ++signInAttempts;
    PreferenceStore& store = PreferenceStore::Instance();
    const bool knownProfile = store.GetInt(PROFILE_KEY, 0) == 1;
    // With the outcome set to Succeed, a silent attempt on a fresh store still fails; an
    // interactive one succeeds and writes the mark, and from then on silent ones succeed too.
    const bool succeeded = signInOutcome == SignInOutcome::Succeed && (!silent || knownProfile);
    DebugLog(std::string(silent ? "silent" : "interactive") + " sign-in " + (succeeded ? "succeeded" : "failed"));
    if (succeeded) {
        signedIn = true;
        if (!knownProfile) {
            store.SetInt(PROFILE_KEY, 1);
            store.Flush();
        }
    }
    if (callback) callback(succeeded);
}

bool LocalGameServices::ReportScore(const std::string& leaderId, int64_t score) {
    if (!IsAuthenticated() || leaderId.empty()) return false;
    PreferenceStore& store = PreferenceStore::Instance();
    const std::optional<int64_t> best = BestScore(leaderId);
    // With 500 stored, a report of 300 leaves the store alone, yet the method still returns true:
    // the result means accepted, not a new record.
    if (!best || score > *best) {
        store.SetString(ScoreKey(leaderId), std::to_string(score));
        store.Flush();
    }
    DebugLog("score " + std::to_string(score) + " reported to " + leaderId);
    return true;
}

std::optional<int64_t> LocalGameServices::BestScore(const std::string& leaderId) const {
    const std::string key = ScoreKey(leaderId);
    PreferenceStore& store = PreferenceStore::Instance();
    if (leaderId.empty() || !store.HasKey(key)) return std::nullopt;
    return ParseScore(store.GetString(key));
}

LocalGameServices::Screens& LocalGameServices::RequireScreens() const {
    if (!screens) throw std::runtime_error("no window to show the leaderboards in");
    return *screens;
}

void LocalGameServices::ShowLeaderboardsUI() { RequireScreens().ShowLeaderboardList(); }

void LocalGameServices::ShowLeaderboardUI(const std::string& leaderId) {
    // Checked first, so an empty id raises this error even when there are no screens.
    if (leaderId.empty()) throw std::invalid_argument("no such leaderboard");
    RequireScreens().ShowLeaderboard(leaderId);
}

// The profile mark and the scores stay in the preference store, so a silent sign-in can still
// succeed afterwards.
void LocalGameServices::Restart() {
    signInOutcome = SignInOutcome::Succeed;
    signInAttempts = 0;
    active = false;
    signedIn = false;
    debugLog = true;
}

void LocalGameServices::DebugLog(const std::string& line) const {
    if (debugLog) Log::Info("Game services: " + line);
}
