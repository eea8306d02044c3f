#include "ads_consent.h"

#include <string>
#include <utility>

namespace {
AndroidBridge::Result<bool> NoBridge(std::string_view className, std::string_view method) {
    return AndroidBridge::Result<bool>::Failure("the Android Java bridge is not available on this system (" +
                                                std::string(className) + "." + std::string(method) + ")");
}

AdsConsent::StaticCall& Installed() {
    static AdsConsent::StaticCall call = NoBridge;
    return call;
}
}  // namespace

AdsConsent::StaticCall AdsConsent::SetStaticCall(StaticCall call) {
    return std::exchange(Installed(), call ? std::move(call) : StaticCall(NoBridge));
}

void AdsConsent::CheckConsent() {
    // A failed call has nothing to report: adverts then go on as when consent is not pending.
    const StaticCall call = Installed();
    try {
        (void)call(CONSENT_CLASS, CHECK_METHOD);
    } catch (...) {
    }
}
