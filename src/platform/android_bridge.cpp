/*
 * Holds the one bridge the program calls Android through, and two kinds of bridge: one that fails
 * every call and one that gives preset answers. Installed owns the current bridge, Instance hands
 * out a reference to it, and Install swaps it. FromSetting builds a simulated bridge but leaves
 * installing it to its caller.
 */
#include "android_bridge.h"

#include "platform/setting_list.h"

#include <charconv>

namespace {

// The bridge of a system without Android: every call fails.
class AbsentAndroidBridge : public AndroidBridge {
public:
    Result<std::string> GetInstallerPackageName() override { return Fail<std::string>("getInstallerPackageName"); }
    Result<int> IsGooglePlayServicesAvailable() override { return Fail<int>("isGooglePlayServicesAvailable"); }
    Result<int> GetSystemSetting(std::string_view name) override {
        return Fail<int>("Settings.System.getInt(" + std::string(name) + ")");
    }

private:
    template <typename T>
    static Result<T> Fail(const std::string& call) {
        return Result<T>::Failure("the Android Java bridge is not available on this system (" + call + ")");
    }
};

std::unique_ptr<AndroidBridge>& Installed() {
    // Made on first use, so a bridge is there however early Instance is called.
    static std::unique_ptr<AndroidBridge> bridge = std::make_unique<AbsentAndroidBridge>();
    return bridge;
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "1x" stops early, and "+1" is refused because
    // std::from_chars takes no plus sign.
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <typename T>
AndroidBridge::Result<T> SimulatedFailure(std::string_view field) {
    return AndroidBridge::Result<T>::Failure("simulated failure of the Android bridge (" + std::string(field) + ")");
}

}  // namespace

// The reference lasts only as long as the installed bridge, so one kept across Install dangles
// once the returned previous bridge is destroyed.
AndroidBridge& AndroidBridge::Instance() { return *Installed(); }

std::unique_ptr<AndroidBridge> AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    std::unique_ptr<AndroidBridge> previous = std::move(Installed());
    // The move above leaves the pointer null, and Instance dereferences it unchecked, so a nullptr
    // argument is replaced by the absent bridge.
    Installed() = bridge ? std::move(bridge) : std::make_unique<AbsentAndroidBridge>();
    return previous;
}

std::unique_ptr<SimulatedAndroidBridge> SimulatedAndroidBridge::FromSetting(std::string_view setting,
                                                                            std::string& error) {
    auto bridge = std::make_unique<SimulatedAndroidBridge>();
    // Fills in error and gives the nullptr to return; the partly filled bridge is destroyed on the
    // way out.
    const auto malformed = [&](const std::string& why) {
        error = "android bridge setting: " + why;
        return nullptr;
    };
    std::string why;
    const std::optional<std::vector<SettingList::Item>> items = SettingList::Split(setting, why);
    if (!items) return malformed(why);
    for (const auto& [field, value] : *items) {
        if (field == "installer") {
            // Any text but "fail" is a success, the empty one included, so "installer=" answers
            // with an empty name.
            bridge->installerName = value == "fail" ? SimulatedFailure<std::string>(field)
                                                    : Result<std::string>::Success(std::string(value));
            continue;
        }
        // The two integer fields share the parsing below through a pointer to the answer they set.
        Result<int>* answer = field == "play"       ? &bridge->playServices
                              : field == "rotation" ? &bridge->autoRotation
                                                    : nullptr;
        if (!answer) return malformed("unknown field \"" + std::string(field) + "\"");
        if (value == "fail") {
            *answer = SimulatedFailure<int>(field);
        } else if (const std::optional<int> number = ParseInt(value)) {
            *answer = Result<int>::Success(*number);
        } else {
            return malformed("\"" + std::string(field) + "\" needs an integer or \"fail\", not \"" +
                             std::string(value) + "\"");
        }
    }
    error.clear();
    return bridge;
}

AndroidBridge::Result<std::string> SimulatedAndroidBridge::GetInstallerPackageName() {
    // Counted before answering, so a call set to fail counts too.
    ++installerCalls;
    return installerName;
}

AndroidBridge::Result<int> SimulatedAndroidBridge::IsGooglePlayServicesAvailable() {
    ++playServicesCalls;
    return playServices;
}

AndroidBridge::Result<int> SimulatedAndroidBridge::GetSystemSetting(std::string_view name) {
    ++settingCalls;
    if (name == AUTO_ROTATION_SETTING) return autoRotation;
    return Result<int>::Failure("Settings.System.getInt(" + std::string(name) + "): setting not found");
}
