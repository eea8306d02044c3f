/*
 * Passes the solve count, language, platform and a stored flag through a chain of early exits,
 * writing the flag only when all of them agree.
 */
#include "rate_me_controller.h"

#include "platform/preference_store.h"
#include "platform/system.h"
#include "progress/statistics.h"
#include "services/social_api.h"

namespace {
bool PlatformCanRate() {
    const SocialAPI::Platform platform = SocialAPI::CheckPlatform();
    return platform == SocialAPI::Platform::Google || platform == SocialAPI::Platform::IOS;
}
}  // namespace

bool RateMeController::Check() {
    const int solved = Statistics::TotalSolved();
    // Zero needs its own test, since 0 % 5 is also 0.
    if (solved <= 0 || solved % 5 != 0) return false;
    if (System::Language() != QLatin1String("en")) return false;
    if (!PlatformCanRate()) return false;
    PreferenceStore& store = PreferenceStore::Instance();
    if (store.GetInt(RATE_ME_STATE, 0) != 0) return false;
    // Stored before the caller can show anything, so an interrupted prompt still counts.
    store.SetInt(RATE_ME_STATE, 1);
    store.Flush();
    return true;
}
