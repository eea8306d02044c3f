/*
 * Runs a prize wheel from drawing its slices to closing the view. Start draws the prizes and
 * labels the slices; Spin then starts the SpinWheel routine, which turns the wheel frame by frame
 * and hands the slice it lands on to ShowResult. The result message leads either to DoneSpins,
 * which destroys the view, or to ShowAdvert, whose outcome reaches RewardAdResult and can allow
 * another spin. The counters spinsDone and spinsAllowed tie these steps together.
 */
#include "menus/daily_reward_controller.h"

#include "model/game_manager.h"
#include "platform/engine_clock.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "services/ad_manager.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace {

// The wheel as the advert manager sees it while it asks for an advert.
class WheelTarget : public AdManager::RewardTarget {
public:
    explicit WheelTarget(DailyRewardController* target) : wheel(target) {}
    bool Exists() const override { return wheel && !wheel->IsDestroyed(); }
    void RewardAdResult(AdManager::Result result) override {
        Notifications::SendTo(wheel, AdManager::RESULT_NOTIFICATION, QVariant(static_cast<int>(result)));
    }

private:
    // Becomes null when the wheel is deleted, so a target that outlives the view reports through
    // Exists that it is gone.
    QPointer<DailyRewardController> wheel;
};

// The wheel's result in the player's language (RewardWheel::ResultText's texts).
QString ResultText(int prize, bool offerAdvert) {
    QString text = prize == RewardWheel::TICKET
                       ? QCoreApplication::translate("DailyRewardController", "Won a solve ticket!")
                   : prize == 1 ? QCoreApplication::translate("DailyRewardController", "Won a hint point!")
                                : QCoreApplication::translate("DailyRewardController", "Won %1 hint points!").arg(prize);
    if (offerAdvert) {
        text += QCoreApplication::translate("DailyRewardController", "\n\nWatch a complete advert\nto get second spin?");
    }
    return text;
}

// `list` with exactly one entry per slice.
QStringList PerSlice(QStringList list) {
    while (list.size() < RewardWheel::NUM_SLICES) list.append(QString());
    // A list of 5 is padded to 8 entries and one of 10 is cut to 8, so indexing by slice stays in
    // range.
    return list.mid(0, RewardWheel::NUM_SLICES);
}

}  // namespace

DailyRewardController::DailyRewardController(QQuickItem* parent) : View(parent) {}

void DailyRewardController::Start() {
    // Kept before any spin turns the button grey; RewardAdResult restores it from here.
    activeColor = spinColor;
    puzzleLevel = RewardWheel::LevelOfSlot(GameManager::puzzleSlot);
    prizes = RewardWheel::DrawPrizes(puzzleLevel, Random::Instance());
    QStringList icons = PerSlice(prizeIcon);
    QStringList counts = PerSlice(prizeCount);
    for (int i = 0; i < NUM_SLICES; ++i) {
        if (prizes[i] > 0) {
            counts[i] = QString::number(prizes[i]);
        } else {
            // A slice without a positive prize is a ticket: only its picture changes, and its
            // count text stays as the template gave it.
            icons[i] = ticketSprite;
        }
    }
    // Assigned directly rather than through the setters, so one signal covers both lists.
    prizeIcon = icons;
    prizeCount = counts;
    emit prizesChanged();
    SetWheelAngle(0.0);
}

void DailyRewardController::Spin() {
    if (spinning || spinsDone >= spinsAllowed) return;
    StartRoutine(SPIN_ROUTINE, SpinWheel());
}

Routine DailyRewardController::SpinWheel() {
    spinning = true;
    emit spinChanged();
    // Counted at the start, so the button already turns grey while the last allowed spin is
    // running.
    spinsDone += 1;
    if (spinsDone >= spinsAllowed) SetSpinColor(SPENT_COLOR);

    // The outcome is fixed here; the loop only plays it back by elapsed time, so the frame rate
    // has no effect on the prize.
    const RewardWheel::Spin spin = RewardWheel::DrawSpin(baseSlice, Random::Instance());
    const double t0 = EngineClock::Now();
    for (;;) {
        const double t = EngineClock::Now() - t0;
        if (RewardWheel::Finished(spin, t)) break;
        SetWheelAngle(RewardWheel::AngleAt(spin, t));
        co_await NextFrame();
    }
    // The loop leaves before drawing the final position, so the exact end angle is set here.
    SetWheelAngle(RewardWheel::EndAngle(spin));
    // From slice 6, a spin of 21 slices ends on (6 + 21) % 8 = 3, which is also where the next
    // spin starts.
    baseSlice = (baseSlice + spin.slices) % NUM_SLICES;
    spinning = false;
    emit spinChanged();
    // Stays the last step, because ShowResult may destroy this view through DoneSpins.
    ShowResult(prizes[baseSlice]);
}

void DailyRewardController::ShowResult(int prize) {
    // Granted before the message opens, so the prize doesn't depend on how the player answers.
    RewardWheel::Grant(prize);
    if (prize != RewardWheel::TICKET) SendUp("UpdateDailyHints");

    const bool offerAdvert = spinsAllowed <= 1;
    MessageBoxController* box =
        GameManagerController::ShowMessage(ResultText(prize, offerAdvert));
    if (!box) {
        // Without a message there is no way on: the prize is kept and the wheel goes.
        DoneSpins();
        return;
    }
    box->SetMsgObj(this);
    box->SetBoxLow();
    if (spinsAllowed < MAX_SPINS) {
        box->AddButton(QStringLiteral("Yes"), QStringLiteral("ShowAdvert"), false);
        box->SetClose(QStringLiteral("No"), QStringLiteral("DoneSpins"));
    } else {
        box->SetClose(QStringLiteral("OK"), QStringLiteral("DoneSpins"));
    }
}

void DailyRewardController::ShowAdvert() { AdManager::ShowRewardAd(std::make_shared<WheelTarget>(this)); }

void DailyRewardController::RewardAdResult(int result) {
    // The advert's outcome can arrive after the wheel has been destroyed.
    if (IsDestroyed()) return;
    if (result == static_cast<int>(AdManager::Result::Skipped)) {
        GameManagerController::ShowMessage(tr(SKIPPED_MSG));
        DoneSpins();
        return;
    }
    // Finished, or no advert could be shown at all: the second spin is granted either way.
    if (spinsAllowed >= MAX_SPINS) return;
    // After one spin this goes from 1 to 2, so Spin's test 1 >= 2 fails and the button works
    // again.
    spinsAllowed += 1;
    SetSpinColor(activeColor);
    GameManager::LogEvent("reward_ad_complete", "reward_context", "double_spin");
}

void DailyRewardController::DoneSpins() { View::Destroy(this); }

void DailyRewardController::SetPrizeIcon(const QStringList& value) {
    if (value == prizeIcon) return;
    prizeIcon = value;
    emit prizesChanged();
}

void DailyRewardController::SetPrizeCount(const QStringList& value) {
    if (value == prizeCount) return;
    prizeCount = value;
    emit prizesChanged();
}

void DailyRewardController::SetSpinColor(const QColor& value) {
    if (value == spinColor) return;
    spinColor = value;
    emit spinChanged();
}

void DailyRewardController::SetWheelAngle(double degrees) {
    if (wheel) wheel->SetLocalRotation(degrees);
}
