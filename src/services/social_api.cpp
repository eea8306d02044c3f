#include "social_api.h"

#include "platform/android_bridge.h"
#include "platform/log.h"

#include <string>
#include <string_view>

namespace {

// The store an installer package name belongs to; AltAndroid when it is none of the known ones.
SocialAPI::Platform PlatformOfInstaller(std::string_view installer) {
    if (installer.find("amazon") != std::string_view::npos) return SocialAPI::Platform::Amazon;
    if (installer.find("google") != std::string_view::npos) return SocialAPI::Platform::Google;
    if (installer.starts_with("com.android.vending")) return SocialAPI::Platform::Google;
    return SocialAPI::Platform::AltAndroid;
}

void LogFailure(const std::string& failure) { Log::Warning("Failed to get platform: " + failure); }

}  // namespace

SocialAPI::Platform SocialAPI::CheckPlatform() {
    if (platform != Platform::Unset) return platform;
    // Android builds and the desktop alike ask the bridge: this program has no development
    // editor, and on a system without Android the bridge's failure leaves AltAndroid.
    platform = Platform::AltAndroid;
    AndroidBridge& bridge = AndroidBridge::Instance();

    const AndroidBridge::Result<std::string> installer = bridge.GetInstallerPackageName();
    if (!installer.Ok()) {
        LogFailure(installer.failure);
        return platform;
    }
    platform = PlatformOfInstaller(*installer.value);
    if (platform != Platform::AltAndroid) return platform;

    const AndroidBridge::Result<int> playServices = bridge.IsGooglePlayServicesAvailable();
    if (!playServices.Ok()) {
        LogFailure(playServices.failure);
        return platform;
    }
    if (*playServices.value == AndroidBridge::PLAY_SERVICES_SUCCESS) platform = Platform::Google;
    return platform;
}

void SocialAPI::ReportLeaderScore(int /*board*/, int64_t /*score*/) {
    // No game-services session exists yet, so there is never a signed-in player to report for.
}
