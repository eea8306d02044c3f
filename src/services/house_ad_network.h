#pragma once

#include "services/ad_network.h"
#include "services/house_ads.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The advert network of this build: it serves the game's house adverts in every format, with a
// fill rate and a load latency that can be set, so that every success and failure of the
// advert manager can be brought about. Its adverts are drawn by the window layer from what it
// reports on screen; the player closes a full-screen advert through CloseFullScreen(), and a
// rewarded advert earns its reward after it has played for rewardSeconds.
//
// Fill is deterministic: every request adds the fill rate to a credit that starts at one half,
// and a request is filled when the credit reaches one, which uses that one up. A rate of 1 fills
// every request, 0 none, 0.5 every other one.
class HouseAdNetwork : public AdNetwork {
public:
    enum class Format { Banner = 0, Interstitial = 1, Rewarded = 2 };
    static constexpr int NUM_FORMATS = 3;
    // Seconds the network takes to initialise.
    static constexpr double INIT_SECONDS = 0.5;

    // How the network behaves; tests and the start-up flag --ads set it.
    struct Settings {
        double fillRate = 1.0;       // share of requests that get an advert, 0-1
        double loadLatency = 1.0;    // seconds from a request to its answer
        double rewardSeconds = 5.0;  // how long a rewarded advert plays before its reward
        // The simulated player closes a shown full-screen advert after this many seconds;
        // none: the player closes it.
        std::optional<double> closeAfter;
        bool failToShow = false;            // every show fails
        std::optional<double> deviceScale;  // pixels per unit, instead of the display's
        // The state the app's consent component reports ("pending", "obtained", ...); none: the
        // platform has no consent component.
        std::optional<std::string> consent;

        // Settings from a start-up setting: comma-separated fields fill=F (0-1), latency=S,
        // reward=S, close=S|never, show=ok|fail, scale=X (above 0) and consent=STATE, each
        // optional, for example "fill=0.5,latency=3" or "fill=1,close=2". Nothing, with the
        // reason in error, when the setting is malformed.
        static std::optional<Settings> FromSetting(std::string_view setting, std::string& error);
    };

    // An advert on the screen.
    struct Shown {
        uint64_t advert = 0;  // which advert object showed it
        Format format = Format::Banner;
        const HouseAds::Ad* ad = nullptr;
        AdSize size;          // of a banner
        double since = 0.0;   // clock time it appeared
        bool rewardEarned = false;
    };

    // `clock` gives the time in seconds (by default a steady clock from construction).
    explicit HouseAdNetwork(std::function<double()> clock = {});
    ~HouseAdNetwork() override;
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    // The house network in use, or nullptr when another network is installed.
    static HouseAdNetwork* Current();

    const Settings& GetSettings() const;
    void SetSettings(const Settings& settings);
    void SetClock(std::function<double()> clock);
    // The display's pixels per unit, used unless the settings override it.
    void SetDisplayScale(double scale);

    // What is on screen.
    std::optional<Shown> ShownBanner() const;
    std::optional<Shown> ShownFullScreen() const;
    // Seconds until the shown rewarded advert earns its reward; 0 once earned or when none.
    double RewardTimeLeft() const;
    // The player closes the shown full-screen advert; its closed event follows.
    void CloseFullScreen();
    // Called whenever what is on screen changes.
    void SetOnScreenChanged(Callback changed);

    // What the network was asked, for tests.
    int LoadRequests(Format format) const;
    const std::vector<std::string>& TestDeviceIds() const;

    void Initialize(Callback done) override;
    void SetTestDeviceIds(std::vector<std::string> ids) override;
    std::unique_ptr<Banner> CreateBanner(const std::string& unitId, AdSize size, Position position) override;
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<Rewarded> CreateRewarded(const std::string& unitId) override;
    double DeviceScale() const override;
    void DeliverEvents() override;
    std::optional<double> NextEventTime() const override;
    void SetWakeUp(Callback wakeUp) override;

    struct Core;

private:
    std::shared_ptr<Core> core;
};
