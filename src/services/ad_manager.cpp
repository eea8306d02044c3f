/*
 * Steps one banner, one interstitial and one rewarded advert through load, show and close, all
 * held in process-wide fields. Start picks the unit ids and starts the network; the banner and
 * interstitial turns load nothing until its callback has set adsInitDone and no consent is
 * pending. A rewarded request runs from ShowRewardAd through BeginRewardLoad and RewardLoadTurn to
 * a network handler or the time limit, and its Result goes to the target in notifyGameObj.
 * Whatever needs the window goes through inst, which is null again after Stop.
 */
#include "ad_manager.h"

#include "model/game_manager.h"
#include "services/ads_consent.h"
#include "services/social_api.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
AdNetwork& Network() { return AdNetwork::Instance(); }

void SendResult(AdManager::Result result) {
    // The receiver may ask for the next advert at once: the target is held until it returns.
    if (const std::shared_ptr<AdManager::RewardTarget> target = AdManager::notifyGameObj; target && target->Exists()) {
        target->RewardAdResult(result);
    }
}
}  // namespace

double AdManager::Now() { return inst ? inst->Now() : 0.0; }

AdManager::ScreenSize AdManager::CurrentScreen() { return inst ? inst->Screen() : ScreenSize{}; }

// ---- start and end ----

void AdManager::Start(Instance* self) {
    // Set first, because CurrentScreen below reads the size through it and would give 0 x 0
    // otherwise.
    inst = self;
    AdsConsent::CheckConsent();
    const SocialAPI::Platform platform = SocialAPI::CheckPlatform();
    const bool amazon = platform == SocialAPI::Platform::Amazon;
    const bool google = platform == SocialAPI::Platform::Google;
    bannerId = amazon ? amazonBannerId : google ? googleBannerId : altStoreBannerId;
    intersId = amazon ? amazonIntersId : google ? googleIntersId : altStoreIntersId;
    rewardId = amazon ? amazonRewardId : google ? googleRewardId : altStoreRewardId;
    const ScreenSize screen = CurrentScreen();
    landscape = screen.width > screen.height;
    Network().SetTestDeviceIds({TEST_DEVICE_1});
    Network().Initialize([] { adsInitDone = true; });
}

void AdManager::Stop(Instance* self) {
    // If another instance has started meanwhile, a late Stop from the earlier one must not take
    // its banner or clear inst.
    if (inst != self) return;
    ResizeAd();
    inst = nullptr;
}

// ---- banner ----

void AdManager::BannerLoopTurn() {
    if (!ShouldShowBanners() || bannerAd) return;
    const ScreenSize screen = CurrentScreen();
    const double scale = Network().DeviceScale();
    // Pixels become units first: 1080 x 2400 at scale 3 asks for a banner for 360 x 800. A square
    // screen takes the standard banner.
    const AdNetwork::AdSize size = screen.width < screen.height
                                       ? AdNetwork::AnchoredAdaptiveBanner(screen.width / scale, screen.height / scale)
                                       : AdNetwork::STANDARD_BANNER;
    bannerAd = Network().CreateBanner(bannerId, size, AdNetwork::Position::Bottom);
    bannerAd->Load(AdNetwork::Request{});
}

void AdManager::CheckOrientation() {
    const ScreenSize screen = CurrentScreen();
    const bool now = screen.width > screen.height;
    if (now == landscape) return;
    landscape = now;
    ResizeAd();
}

void AdManager::OnResume() { ResizeAd(); }

// Only drops the banner. The next BannerLoopTurn makes one for the current screen if banners are
// still wanted.
void AdManager::ResizeAd() { bannerAd.reset(); }

void AdManager::SetShowBanners(bool show) {
    showBanners = show;
    // Hiding works at once, while showing waits for the next banner turn.
    if (!show && inst) ResizeAd();
}

bool AdManager::ShouldShowBanners() { return adsInitDone && !consentPending && CanShowBanners() && showBanners; }

bool AdManager::CanShowBanners(double width, double height, double deviceScale) {
    if (!(width > 0.0 && height > 0.0)) return false;  // no screen
    if (width <= height) return true;
    const double scale = deviceScale > 0.0 ? deviceScale : 1.0;
    // A landscape screen 1080 pixels high passes at scale 2 (540 units) and fails at scale 3 (360
    // units).
    return height / scale >= MIN_LANDSCAPE_BANNER_SCREEN;
}

double AdManager::BannerAdvertFraction(double width, double height, double deviceScale) {
    if (!CanShowBanners(width, height, deviceScale)) return 0.0;
    const double units = height / (deviceScale > 0.0 ? deviceScale : 1.0);
    // At 800 units high the bounds are 0.0625 and 0.1125, so the share of 0.15 drops to 0.1125,
    // which is 90 units. At 500 units 0.15 lies within 0.1 and 0.18 and stays.
    const double fraction = height > width
                                ? std::clamp(PORTRAIT_BANNER_SHARE, MIN_BANNER_HEIGHT / units, MAX_BANNER_HEIGHT / units)
                                : MIN_BANNER_HEIGHT / units;
    // A screen lower than the smallest banner gives it all of its height, never more.
    return std::min(fraction, 1.0);
}

bool AdManager::CanShowBanners() {
    const ScreenSize screen = CurrentScreen();
    return CanShowBanners(screen.width, screen.height, Network().DeviceScale());
}

double AdManager::BannerAdvertFraction() {
    const ScreenSize screen = CurrentScreen();
    return BannerAdvertFraction(screen.width, screen.height, Network().DeviceScale());
}

// ---- interstitials ----

void AdManager::IntersLoopTurn() {
    const float now = static_cast<float>(Now());
    if (!adsInitDone || consentPending) return;
    if (intersAd && intersAd->IsLoaded()) return;
    // A negative time means no attempt yet, so the first one need not wait. ShowIntersAd writes
    // the same field, so a show also delays the next load.
    if (intersTime >= 0.0f && now < intersTime + LoadRetryDelay) return;
    // Once the attempts are used up, loading rests until ShowIntersAd sets the count back to zero.
    if (intersTries >= MaxLoadRetries) return;
    intersTime = now;
    intersShowing = false;
    intersAd.reset();
    intersAd = Network().CreateInterstitial(intersId);
    intersAd->OnClosed(HandleIntersClose);
    intersAd->Load(AdNetwork::Request{});
    intersTries += 1.0f;
}

void AdManager::HandleIntersClose() {
    intersShowing = false;
    intersAd.reset();
}

bool AdManager::FullScreenShowing() { return (intersShowing && intersAd) || (rewardShowing && rewardedAd); }

void AdManager::ShowIntersAd() {
    GameManager::showAdvert = false;
    // Reset even when no advert is ready, so that a request made in vain lets the loop try again.
    intersTries = 0.0f;
    if (!intersAd || !intersAd->IsLoaded()) return;
    // Set before Show(), so that a close reported during the call is not overwritten afterwards.
    intersShowing = true;
    intersAd->Show();
    intersTime = static_cast<float>(Now());
}

// ---- rewarded adverts ----

void AdManager::ShowRewardAd(std::shared_ptr<RewardTarget> notifyObj) {
    // Replaces any earlier target: only the latest asker gets the answer.
    notifyGameObj = std::move(notifyObj);
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardShowing = true;
        rewardedAd->Show();
        return;
    }
    // Without a live manager nothing can load: the asker hears at once that there is no advert.
    if (!inst) {
        NotifyFailed();
        return;
    }
    inst->RestartRewardLoad();
}

void AdManager::BeginRewardLoad() {
    rewardShowing = false;
    rewardedAd = Network().CreateRewarded(rewardId);
    rewardedAd->OnFailedToShow(HandleRewardShowFail);
    rewardedAd->OnLoaded(HandleRewardLoaded);
    rewardedAd->OnUserEarnedReward(HandleRewardEarned);
    rewardedAd->OnClosed(HandleRewardClose);
    // Cleared for each new advert, or a reward earned on an earlier one would count for this one.
    rewardWatched = false;
    // The icon is made before Load(), so that an answer arriving within that call finds it there
    // to remove.
    if (inst) inst->ShowLoadIcon();
    rewardedAd->Load(AdNetwork::Request{});
    rewardLoadStart = Now();
}

bool AdManager::RewardLoadTurn() {
    const double elapsed = Now() - rewardLoadStart;
    if (elapsed >= REWARD_LOAD_TIMEOUT) {
        // Dropped before the report, so that a loaded event coming late finds no advert and shows
        // nothing.
        rewardedAd.reset();
        if (inst) inst->RemoveLoadIcon();
        ReportFailed();
        return false;
    }
    // The angle comes from the total time, so an uneven turn causes no drift: 2.5 seconds give
    // 450, shown as 90 degrees.
    if (inst) inst->TurnLoadIcon(std::fmod(LOAD_ICON_DEGREES_PER_SECOND * elapsed, 360.0));
    return true;
}

void AdManager::HandleRewardLoaded() {
    if (!rewardedAd) return;
    if (inst) {
        inst->RemoveLoadIcon();
        // Without this the loader's time limit could drop the advert while it is being watched.
        inst->StopRewardLoad();
    }
    rewardShowing = true;
    rewardedAd->Show();
}

void AdManager::HandleRewardShowFail() {
    if (inst) {
        inst->RemoveLoadIcon();
        inst->StopRewardLoad();
    }
    rewardShowing = false;
    // Taken out first, so that an advert asked for while the failure is reported stays.
    const std::unique_ptr<AdNetwork::Rewarded> failed = std::move(rewardedAd);
    if (failed) ReportFailed();
}

void AdManager::HandleRewardEarned() {
    // Only noted here; the asker hears of it when the advert closes.
    if (rewardedAd) rewardWatched = true;
}

void AdManager::HandleRewardClose() {
    rewardShowing = false;
    // Taken out before the result is sent, so the asker can request another advert from its
    // handler, and a second close event sends nothing.
    const std::unique_ptr<AdNetwork::Rewarded> closed = std::move(rewardedAd);
    if (closed) SendResult(rewardWatched ? Result::Finished : Result::Skipped);
}

void AdManager::ReportFailed() {
    if (inst) {
        inst->ReportFailed();
    } else {
        NotifyFailed();
    }
}

void AdManager::NotifyFailed() { SendResult(Result::Failed); }

// ---- consent ----

void AdManager::SetConsentPending(std::string_view state) { consentPending = state == "pending"; }

void AdManager::ResetProcessState() {
    // The network's adverts go first, as when the manager lets them go one by one.
    bannerAd.reset();
    intersAd.reset();
    rewardedAd.reset();
    // Assigned in place, so the header's reference names stay bound to the same fields.
    processFields = {};
}
