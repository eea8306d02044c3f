#pragma once

#include "platform/routine.h"

#include "services/views/ad_view_controller.h"

#include <QRectF>

// A full-screen house advert, interstitial or rewarded, over everything else until the player
// closes it. A rewarded advert counts down to its reward, which it shows as earned; closing it
// before then forgoes the reward.
class FullScreenAdController : public AdViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rewarded MEMBER rewarded NOTIFY formatChanged)
    Q_PROPERTY(int rewardSecondsLeft READ RewardSecondsLeft NOTIFY rewardChanged)
    Q_PROPERTY(bool rewardEarned READ RewardEarned NOTIFY rewardChanged)
    // Share of the rewarded advert played towards its reward, 0-1.
    Q_PROPERTY(double rewardProgress READ RewardProgress NOTIFY rewardChanged)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY rewardChanged)
    // The advert's button: always for a promoted game; for a tip in a rewarded advert only
    // once the reward is earned, as it closes the advert.
    Q_PROPERTY(bool actionShown READ ActionShown NOTIFY rewardChanged)
    // The screen's safe area in window units (y down), for the close button and the texts.
    Q_PROPERTY(QRectF safeArea READ SafeArea NOTIFY safeAreaChanged)

public:
    // How often the countdown is redrawn.
    static constexpr double COUNTDOWN_SECONDS = 0.1;

    explicit FullScreenAdController(QQuickItem* parent = nullptr);
    ~FullScreenAdController() override;

    // Which format this view shows: rewarded adverts, or else interstitials.
    bool rewarded = false;

    int RewardSecondsLeft() const { return rewardSecondsLeft; }
    bool RewardEarned() const { return shown && shown->rewardEarned; }
    double RewardProgress() const { return rewardProgress; }
    // "Reward in 4 s" while it plays, "Reward earned" after.
    QString RewardText() const;
    bool ActionShown() const { return Promotion() || !rewarded || RewardEarned(); }
    QRectF SafeArea() const { return safeArea; }

    // Bound to the close button.
    Q_INVOKABLE void Close();
    // A promoted game's store page; a tip is dismissed.
    void ActionPressed() override;

signals:
    void formatChanged();
    void rewardChanged();
    void safeAreaChanged();

protected:
    std::optional<HouseAdNetwork::Shown> Current(const HouseAdNetwork& network) const override;
    void Refreshed() override;
    void OnRectSizeChanged() override;

private:
    void UpdateReward();
    void UpdateSafeArea();
    Routine CountDown();

    int rewardSecondsLeft = 0;
    double rewardProgress = 0.0;
    QRectF safeArea;
};
