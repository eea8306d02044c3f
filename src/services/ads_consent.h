#pragma once

#include "platform/android_bridge.h"

#include <functional>
#include <string_view>

// Starts the operating system's consent check for adverts: a call of the app's Android-side
// consent component, which answers later through the advert manager's SetConsentPending.
class AdsConsent {
public:
    // The app's consent component and its method (settings of the Android build).
    static constexpr std::string_view CONSENT_CLASS = "app.numerella.sudoku.AdsConsent";
    static constexpr std::string_view CHECK_METHOD = "checkConsent";

    // Calls a static method, without arguments, of a class of the app's Android side through
    // the Java bridge; the answer tells whether it was called or why not.
    using StaticCall = std::function<AndroidBridge::Result<bool>(std::string_view className, std::string_view method)>;

    // Replaces where the call goes and returns the previous one; empty: a system without
    // Android, where every call fails.
    static StaticCall SetStaticCall(StaticCall call);

    // Calls "checkConsent" of the consent component. Any failure of the call (bridge missing,
    // class or method missing, an error raised) is ignored: the advert manager then goes on as
    // if consent were not pending.
    static void CheckConsent();
};
