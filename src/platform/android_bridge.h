#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The calls the game makes to the Android operating system through its Java bridge. A call
// never throws: it gives its answer or the description of why it failed. The bridge installed
// by default is the one of a system without Android, on which every call fails.
class AndroidBridge {
public:
    // The answer of one call, or why the call failed.
    template <typename T>
    struct Result {
        std::optional<T> value;  // set when the call succeeded
        std::string failure;     // why it failed, when value is empty

        static Result Success(T answer) { return {std::move(answer), {}}; }
        static Result Failure(std::string why) { return {std::nullopt, std::move(why)}; }
        bool Ok() const { return value.has_value(); }
    };

    // Google Play services' answer when they are present and usable (ConnectionResult.SUCCESS);
    // any other code means missing, outdated, disabled or invalid.
    static constexpr int PLAY_SERVICES_SUCCESS = 0;
    // The system setting that tells whether the device rotates its screen with its position.
    static constexpr std::string_view AUTO_ROTATION_SETTING = "accelerometer_rotation";

    virtual ~AndroidBridge() = default;

    // The package name of the store that installed this app; empty when the system knows none.
    [[nodiscard]] virtual Result<std::string> GetInstallerPackageName() = 0;
    // Google Play services' availability code for the current activity.
    [[nodiscard]] virtual Result<int> IsGooglePlayServicesAvailable() = 0;
    // An integer system setting, such as "accelerometer_rotation", read through the current
    // activity's content resolver.
    [[nodiscard]] virtual Result<int> GetSystemSetting(std::string_view name) = 0;

    // The bridge the whole program uses.
    static AndroidBridge& Instance();
    // Replaces the bridge the program uses and returns the previous one; nullptr puts back the
    // bridge of a system without Android.
    static std::unique_ptr<AndroidBridge> Install(std::unique_ptr<AndroidBridge> bridge);
};

// A bridge whose answers are set up front, for running the game's Android behaviour on a machine
// without Android. It counts the calls made to it.
class SimulatedAndroidBridge : public AndroidBridge {
public:
    // The default answers: no installer, Play services missing (SERVICE_MISSING), auto-rotation on.
    Result<std::string> installerName = Result<std::string>::Success("");
    Result<int> playServices = Result<int>::Success(1);
    Result<int> autoRotation = Result<int>::Success(1);

    int installerCalls = 0;
    int playServicesCalls = 0;
    int settingCalls = 0;

    // A bridge from a start-up setting: comma-separated fields "installer=NAME", "play=CODE" and
    // "rotation=VALUE", each optional, where the value "fail" makes that call fail. For example
    // "installer=com.android.vending", "installer=,play=0", "play=fail". Nothing, with the
    // reason in error, when the setting is malformed.
    static std::unique_ptr<SimulatedAndroidBridge> FromSetting(std::string_view setting, std::string& error);

    Result<std::string> GetInstallerPackageName() override;
    Result<int> IsGooglePlayServicesAvailable() override;
    Result<int> GetSystemSetting(std::string_view name) override;
};
