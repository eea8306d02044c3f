/*
 * Shows an interstitial or a rewarded advert over the game, depending on `rewarded`. Refreshed()
 * brings visibility, key capture, safe area and countdown in line with the network after each
 * change. Closing goes through the network, which owns the state of the advert, rather than by
 * hiding the view here.
 */
#include "full_screen_ad_controller.h"

#include "platform/input.h"
#include "platform/screen.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

FullScreenAdController::FullScreenAdController(QQuickItem* parent) : AdViewController(parent) {}

std::optional<HouseAdNetwork::Shown> FullScreenAdController::Current(const HouseAdNetwork& network) const {
    const std::optional<HouseAdNetwork::Shown> shownNow = network.ShownFullScreen();
    const HouseAdNetwork::Format format = rewarded ? HouseAdNetwork::Format::Rewarded : HouseAdNetwork::Format::Interstitial;
    // An advert of the other format counts as nothing shown, so an interstitial view and a
    // rewarded view can exist together without both appearing.
    if (!shownNow || shownNow->format != format) return std::nullopt;
    return shownNow;
}

// The key handler captures `this`, so it must not stay installed after the view.
FullScreenAdController::~FullScreenAdController() { Input::ReleaseKeys(this); }

void FullScreenAdController::Refreshed() {
    setVisible(Shown());
    // While it shows, the advert has the keys, as an advert's own screen would on a phone: the
    // back key closes it (forgoing a reward not yet earned) and nothing reaches the game below.
    if (Shown()) {
        Input::TakeKeys(this, [this](Input::KeyCode key) {
            if (key == Input::KeyCode::Escape) Close();
        });
    } else {
        Input::ReleaseKeys(this);
    }
    UpdateSafeArea();
    UpdateReward();
    const bool counting = Shown() && rewarded && !RewardEarned();
    // Refreshed() can run again during a countdown; the check lets the running routine keep its
    // rhythm instead of starting over.
    if (counting && !IsRoutineRunning("CountDown")) StartRoutine("CountDown", CountDown());
    if (!counting) StopRoutine("CountDown");
}

void FullScreenAdController::OnRectSizeChanged() { UpdateSafeArea(); }

void FullScreenAdController::UpdateReward() {
    const HouseAdNetwork* network = HouseAdNetwork::Current();
    const double left = network && Shown() && rewarded ? network->RewardTimeLeft() : 0.0;
    const double total = network ? network->GetSettings().rewardSeconds : 0.0;
    // Rounding up keeps the text from reaching 0 while time is left. With 7.2 of 30 seconds to go
    // it says 8, and the progress is 1 - 7.2 / 30 = 0.76.
    rewardSecondsLeft = static_cast<int>(std::ceil(left));
    // A total of zero or less counts as complete, which also avoids dividing by it.
    rewardProgress = RewardEarned() || total <= 0.0 ? 1.0 : std::clamp(1.0 - left / total, 0.0, 1.0);
    emit rewardChanged();
}

QString FullScreenAdController::RewardText() const {
    if (RewardEarned()) return tr("Reward earned");
    return tr("Reward in %1 s").arg(rewardSecondsLeft);
}

void FullScreenAdController::UpdateSafeArea() {
    // Screen::SafeArea() is in pixels with y from the bottom.
    const double pixelRatio = window() ? window()->devicePixelRatio() : 1.0;
    const QRectF area = Screen::SafeArea();
    // The top is the view's height less the area's upper edge: for a height of 800 and an area
    // from 40 to 1520 pixels at ratio 2, it is 800 - 760 = 40.
    const QRectF units(area.x() / pixelRatio, height() - (area.y() + area.height()) / pixelRatio,
                       area.width() / pixelRatio, area.height() / pixelRatio);
    // Without this test, every size change would signal the bindings even when the area stayed the
    // same.
    if (units == safeArea) return;
    safeArea = units;
    emit safeAreaChanged();
}

// Has no end of its own; Refreshed() stops it once nothing is left to count.
Routine FullScreenAdController::CountDown() {
    for (;;) {
        co_await WaitSeconds(COUNTDOWN_SECONDS);
        UpdateReward();
    }
}

void FullScreenAdController::Close() {
    if (!Shown()) return;
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) network->CloseFullScreen();
}

void FullScreenAdController::ActionPressed() {
    if (Promotion()) {
        AdViewController::ActionPressed();
    } else {
        // An advert without a store page has nothing to open, so its button dismisses it.
        Close();
    }
}
