#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The advert network as the game uses it: banner, interstitial and rewarded adverts, the test
// device list and the device scale. Each advert is an object owned by its user; destroying it
// destroys the advert (a banner leaves the screen, no further events arrive). The network
// reports its events on the main thread only, from DeliverEvents(), which the window layer calls
// when NextEventTime() falls due.
class AdNetwork {
public:
    using Callback = std::function<void()>;

    // A plain advert request: no extras, the same for every format.
    struct Request {};

    // A banner's size in density-independent units; a full-width banner spans the screen.
    struct AdSize {
        double width = 0.0;
        double height = 0.0;
        bool fullWidth = false;
        bool operator==(const AdSize&) const = default;
    };

    enum class Position { Bottom };

    class Banner {
    public:
        virtual ~Banner() = default;
        virtual void Load(const Request& request) = 0;
    };

    class Interstitial {
    public:
        virtual ~Interstitial() = default;
        virtual void OnClosed(Callback handler) = 0;
        virtual void Load(const Request& request) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    class Rewarded {
    public:
        virtual ~Rewarded() = default;
        virtual void OnFailedToShow(Callback handler) = 0;
        virtual void OnLoaded(Callback handler) = 0;
        virtual void OnUserEarnedReward(Callback handler) = 0;
        virtual void OnClosed(Callback handler) = 0;
        virtual void Load(const Request& request) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    // The standard banner, 320 x 50 units.
    static constexpr AdSize STANDARD_BANNER{320.0, 50.0, false};
    // Bounds of an anchored adaptive banner's height, and its share of the screen's height.
    static constexpr double ADAPTIVE_MIN_HEIGHT = 50.0;
    static constexpr double ADAPTIVE_MAX_HEIGHT = 90.0;
    static constexpr double ADAPTIVE_HEIGHT_SHARE = 0.15;

    // The anchored adaptive banner for the full width of a screen of `widthUnits` x
    // `heightUnits` in its current orientation: 15 % of the height, kept within 50-90 units.
    static AdSize AnchoredAdaptiveBanner(double widthUnits, double heightUnits);

    virtual ~AdNetwork() = default;

    // Starts the network; `done` runs (as an event) when it is ready.
    virtual void Initialize(Callback done) = 0;
    virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(const std::string& unitId, AdSize size, Position position) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<Rewarded> CreateRewarded(const std::string& unitId) = 0;
    // Pixels per density-independent unit.
    virtual double DeviceScale() const = 0;

    // Runs the handlers of every event that is due.
    virtual void DeliverEvents() = 0;
    // When the next event falls due; none when nothing is pending.
    virtual std::optional<double> NextEventTime() const = 0;
    // Called whenever an event is queued, so that the window layer can wake up for it.
    virtual void SetWakeUp(Callback wakeUp) = 0;

    // The network the whole program uses; by default the house network of this build.
    static AdNetwork& Instance();
    // Replaces it and returns the previous one; nullptr puts back a fresh house network.
    static std::unique_ptr<AdNetwork> Install(std::unique_ptr<AdNetwork> network);
};
