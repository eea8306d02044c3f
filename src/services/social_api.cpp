/*
 * Decides which store the game runs on and passes sign-in, score and leaderboard calls to
 * LocalGameServices. CheckPlatform() comes first in nearly every path: its answer gates Start()
 * and Login() and picks the leaderboard ids. Whether the player is signed in is held by the
 * service, not here, and is asked again at each call.
 */
#include "social_api.h"

#include "platform/android_bridge.h"
#include "platform/log.h"
#include "progress/achievements.h"
#include "services/local_game_services.h"

#include <exception>
#include <string>
#include <string_view>

namespace {

// The store an installer package name belongs to; AltAndroid when it is none of the known ones.
SocialAPI::Platform PlatformOfInstaller(std::string_view installer) {
    // The match is case-sensitive and may be anywhere in the name, so "com.amazon.venezia" gives
    // Amazon. The Play Store's own package, "com.android.vending", contains neither word and needs
    // its own test below. An empty name falls through to AltAndroid.
    if (installer.find("amazon") != std::string_view::npos) return SocialAPI::Platform::Amazon;
    if (installer.find("google") != std::string_view::npos) return SocialAPI::Platform::Google;
    if (installer.starts_with("com.android.vending")) return SocialAPI::Platform::Google;
    return SocialAPI::Platform::AltAndroid;
}

void LogFailure(const std::string& failure) { Log::Warning("Failed to get platform: " + failure); }

void ShowSignInNeeded() {
    if (SocialAPI::showMessage) SocialAPI::showMessage(SocialAPI::SIGN_IN_NEEDED_MSG);
}

// Opens a leaderboard screen of the service; a failure to show it is logged, never passed on.
template <class Open>
void OpenScreen(Open open) {
    try {
        // Both screen calls throw without a window, and the single-board one also throws for an
        // empty id, as for leaderboard 8 on Google.
        open(LocalGameServices::Instance());
    } catch (const std::exception& e) {
        Log::Warning(std::string("Exception: ") + e.what());
    }
}

}  // namespace

SocialAPI::Platform SocialAPI::CheckPlatform() {
    if (platform != Platform::Unset) return platform;
    // Android builds and the desktop alike ask the bridge: this program has no development
    // editor, and on a system without Android the bridge's failure leaves AltAndroid.
    platform = Platform::AltAndroid;
    AndroidBridge& bridge = AndroidBridge::Instance();

    const AndroidBridge::Result<std::string> installer = bridge.GetInstallerPackageName();
    // AltAndroid is already stored at this point, so a failed query also counts as the decision
    // and is not retried until the process fields are reset.
    if (!installer.Ok()) {
        LogFailure(installer.failure);
        return platform;
    }
    platform = PlatformOfInstaller(*installer.value);
    if (platform != Platform::AltAndroid) return platform;

    // Reached when the installer is unknown, such as for a sideloaded app: a device with working
    // Play services is still treated as Google.
    const AndroidBridge::Result<int> playServices = bridge.IsGooglePlayServicesAvailable();
    if (!playServices.Ok()) {
        LogFailure(playServices.failure);
        return platform;
    }
    if (*playServices.value == AndroidBridge::PLAY_SERVICES_SUCCESS) platform = Platform::Google;
    return platform;
}

void SocialAPI::Start() {
    if (CheckPlatform() != Platform::Google) return;
    LocalGameServices& services = LocalGameServices::Instance();
    services.SetDebugLog(false);
    services.Activate();
    services.SignIn(true, {});
}

void SocialAPI::Login(const LoginCallback& callback) {
    if (CheckPlatform() != Platform::Google) return;
    LocalGameServices::Instance().SignIn(false, callback);
}

// True takes both an active service, which Start() sets up on Google, and a sign-in that
// succeeded.
bool SocialAPI::IsLoggedIn() { return LocalGameServices::Instance().IsAuthenticated(); }

void SocialAPI::Logout() { CheckPlatform(); }

std::string SocialAPI::GetLeaderId(int num) { return Achievements::GetLeaderId(num, CheckPlatform()); }

void SocialAPI::ReportLeaderScore(int num, int64_t score) {
    // An unknown `num` gives an empty id, which ReportScore() refuses.
    const std::string id = GetLeaderId(num);
    LocalGameServices& services = LocalGameServices::Instance();
    if (services.IsAuthenticated()) services.ReportScore(id, score);
}

void SocialAPI::ShowLeaderboardList() {
    if (!IsLoggedIn()) {
        ShowSignInNeeded();
        return;
    }
    OpenScreen([](LocalGameServices& services) { services.ShowLeaderboardsUI(); });
}

void SocialAPI::ShowLeaderboard(int num) {
    const std::string id = GetLeaderId(num);
    if (!IsLoggedIn()) {
        ShowSignInNeeded();
        return;
    }
    const bool google = CheckPlatform() == Platform::Google;
    // Capturing by reference works because OpenScreen() calls the lambda before it returns.
    OpenScreen([&](LocalGameServices& services) {
        if (google)
            services.ShowLeaderboardUI(id);
        else
            services.ShowLeaderboardsUI();
    });
}
