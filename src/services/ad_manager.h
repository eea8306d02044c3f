#pragma once

#include "engine/process_state.h"
#include "model/game_manager.h"
#include "platform/translatable.h"
#include "services/ad_network.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The game's single front to the advert network: a banner kept loaded at the bottom of the
// screen, interstitials preloaded and shown at a few moments of play, and rewarded adverts
// loaded on demand and answered to the asking view with a Result. It also tells the layout how
// much of the screen's height the banner takes. The state is process-wide; the window layer's
// live instance runs the banner loop, the interstitial loop and the rewarded loader as timed
// routines that call the turns below, and draws the loading icon and the failure message.
class AdManager {
public:
    enum class Result : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

    // Hint points granted for a watched hint advert, and seconds before the next may be offered.
    static constexpr int32_t AD_HINT_POINTS = 3;
    static constexpr int32_t AD_HINT_DELAY = 300;
    // Interstitials: seconds from start to the first load, seconds between two load attempts,
    // and attempts allowed between two show requests.
    static constexpr float FirstLoadDelay = 30.0f;
    static constexpr float LoadRetryDelay = 30.0f;
    static constexpr float MaxLoadRetries = 2.0f;

    // The loops' periods, in seconds.
    static constexpr double BANNER_LOOP_SECONDS = 0.5;
    static constexpr double INTERS_LOOP_SECONDS = 5.0;
    static constexpr double REWARD_LOOP_SECONDS = 0.1;
    // A rewarded advert not shown within this many seconds counts as unavailable.
    static constexpr double REWARD_LOAD_TIMEOUT = 10.0;
    // The loading icon turns half a turn a second.
    static constexpr double LOAD_ICON_DEGREES_PER_SECOND = 180.0;

    // Banner layout, in density-independent units: in landscape a banner needs a screen at
    // least this high; the banner's share of a portrait screen and its bounds.
    static constexpr double MIN_LANDSCAPE_BANNER_SCREEN = 500.0;
    static constexpr double PORTRAIT_BANNER_SHARE = 0.15;
    static constexpr double MIN_BANNER_HEIGHT = 50.0;
    static constexpr double MAX_BANNER_HEIGHT = 90.0;

    static constexpr const char* NO_ADVERT_MSG = QT_TRANSLATE_NOOP("AdManager", "No advert is currently available");
    static constexpr const char* NO_ADVERT_CLOSE = QT_TRANSLATE_NOOP("AdManager", "OK");
    // The notification that carries a rewarded advert's Result to the asking view.
    static constexpr const char* RESULT_NOTIFICATION = "RewardAdResult";

    // Advert unit ids of the store builds (banner, interstitial, rewarded), and the device
    // registered for test adverts: settings of the build.
    static constexpr const char* googleBannerId = "numerella-house/google/banner";
    static constexpr const char* googleIntersId = "numerella-house/google/interstitial";
    static constexpr const char* googleRewardId = "numerella-house/google/rewarded";
    static constexpr const char* amazonBannerId = "numerella-house/amazon/banner";
    static constexpr const char* amazonIntersId = "numerella-house/amazon/interstitial";
    static constexpr const char* amazonRewardId = "numerella-house/amazon/rewarded";
    static constexpr const char* altStoreBannerId = "numerella-house/other/banner";
    static constexpr const char* altStoreIntersId = "numerella-house/other/interstitial";
    static constexpr const char* altStoreRewardId = "numerella-house/other/rewarded";
    static constexpr const char* TEST_DEVICE_1 = "numerella-desktop-test-device";

    // A screen's size in pixels.
    struct ScreenSize {
        double width = 0.0;
        double height = 0.0;
    };

    // What the window layer's live instance does for the manager.
    class Instance {
    public:
        virtual ~Instance() = default;
        // The game clock: seconds since start.
        virtual double Now() const = 0;
        virtual ScreenSize Screen() const = 0;
        // Stops the running rewarded-advert loader, if any, and starts a new one, which calls
        // BeginRewardLoad() and then RewardLoadTurn() every REWARD_LOOP_SECONDS until it
        // returns false.
        virtual void RestartRewardLoad() = 0;
        virtual void StopRewardLoad() = 0;
        // The loading icon under the top-most canvas: made (replacing any earlier one),
        // turned clockwise by `degrees` as the player sees it, and removed.
        virtual void ShowLoadIcon() = 0;
        virtual void TurnLoadIcon(double degrees) = 0;
        virtual void RemoveLoadIcon() = 0;
        // Shows NO_ADVERT_MSG in a message box whose close button NO_ADVERT_CLOSE calls
        // NotifyFailed(); calls it at once when no message box can be shown.
        virtual void ReportFailed() = 0;
    };

    // The view that asked for a rewarded advert, as the manager sees it.
    class RewardTarget {
    public:
        virtual ~RewardTarget() = default;
        virtual bool Exists() const = 0;
        // Sends RESULT_NOTIFICATION with `result` to the view itself.
        virtual void RewardAdResult(Result result) = 0;
    };

    // The process-wide fields with their values at process start.
    struct ProcessFields {
        std::string bannerId;
        std::string intersId;
        std::string rewardId;
        Instance* inst = nullptr;
        std::shared_ptr<RewardTarget> notifyGameObj;
        // Game-clock time of the last interstitial load attempt or show; -1 = never.
        float intersTime = -1.0f;
        // Interstitial load attempts since the last show request.
        float intersTries = 0.0f;
        bool rewardWatched = false;
        // Show() was called on the advert and its close has not come yet.
        bool intersShowing = false;
        bool rewardShowing = false;
        std::unique_ptr<AdNetwork::Banner> bannerAd;
        std::unique_ptr<AdNetwork::Interstitial> intersAd;
        std::unique_ptr<AdNetwork::Rewarded> rewardedAd;
        bool adsInitDone = false;
        bool consentPending = false;
        // Orientation last seen (width greater than height).
        bool landscape = false;
        bool showBanners = false;
        // When the running rewarded-advert loader started.
        double rewardLoadStart = 0.0;
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    // Each field under its own name.
    static inline std::string& bannerId = processFields.bannerId;
    static inline std::string& intersId = processFields.intersId;
    static inline std::string& rewardId = processFields.rewardId;
    static inline Instance*& inst = processFields.inst;
    static inline std::shared_ptr<RewardTarget>& notifyGameObj = processFields.notifyGameObj;
    static inline float& intersTime = processFields.intersTime;
    static inline float& intersTries = processFields.intersTries;
    static inline bool& rewardWatched = processFields.rewardWatched;
    static inline bool& intersShowing = processFields.intersShowing;
    static inline bool& rewardShowing = processFields.rewardShowing;
    static inline std::unique_ptr<AdNetwork::Banner>& bannerAd = processFields.bannerAd;
    static inline std::unique_ptr<AdNetwork::Interstitial>& intersAd = processFields.intersAd;
    static inline std::unique_ptr<AdNetwork::Rewarded>& rewardedAd = processFields.rewardedAd;
    static inline bool& adsInitDone = processFields.adsInitDone;
    static inline bool& consentPending = processFields.consentPending;
    static inline bool& landscape = processFields.landscape;
    static inline bool& showBanners = processFields.showBanners;
    static inline double& rewardLoadStart = processFields.rewardLoadStart;

    // The live instance starts: the consent check, the unit ids of the store, the request
    // configuration and the network's initialisation. The instance then starts the loops.
    static void Start(Instance* self);
    // The live instance ends: the banner goes and nothing more is asked of the instance.
    static void Stop(Instance* self);

    // One turn of the banner loop: a banner is made and loaded when one is wanted and none
    // exists.
    static void BannerLoopTurn();
    // One turn of the interstitial loop (after its first delay): a new interstitial is loaded
    // when none is ready and the retry rules allow it.
    static void IntersLoopTurn();
    // Every frame: a change of orientation destroys the banner, which the loop then makes
    // again for the new shape.
    static void CheckOrientation();
    // The app came back from the background.
    static void OnResume();

    static void SetShowBanners(bool show);
    static bool ShouldShowBanners();
    static bool CanShowBanners();
    static double BannerAdvertFraction();
    // The same for a screen of `width` x `height` pixels at `deviceScale` pixels per unit.
    static bool CanShowBanners(double width, double height, double deviceScale);
    static double BannerAdvertFraction(double width, double height, double deviceScale);
    // Destroys the banner.
    static void ResizeAd();

    // A full-screen advert (interstitial or rewarded) has been shown and not closed yet.
    static bool FullScreenShowing();
    static void ShowIntersAd();
    static void ShowRewardAd(std::shared_ptr<RewardTarget> notifyObj);
    // The rewarded loader's start, and one of its turns: false once it has ended.
    static void BeginRewardLoad();
    static bool RewardLoadTurn();

    // The consent component's answer.
    static void SetConsentPending(std::string_view state);
    // "No advert" for the asking view: the message, then (NotifyFailed) the Failed result.
    static void ReportFailed();
    static void NotifyFailed();

    // The network's events.
    static void HandleIntersClose();
    static void HandleRewardLoaded();
    static void HandleRewardShowFail();
    static void HandleRewardEarned();
    static void HandleRewardClose();

    // Puts every process-wide field back to its value at process start (tests).
    static void ResetProcessState();

private:
    static double Now();
    static ScreenSize CurrentScreen();
};

inline AdManager::ProcessFields AdManager::processFields;
// A reset of the process puts the advert manager back, in every program that uses it.
inline const bool adManagerResetAdded = ProcessState::AddReset("AdManager", &AdManager::ResetProcessState);
