#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "progress/reward_wheel.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The daily reward wheel: eight slices of hint points or solve tickets for the level of the
// daily puzzle just solved, one free spin and a second one for a watched advert.
class DailyRewardController : public View {
    Q_OBJECT
    QML_ELEMENT
    // The rotating wheel, with the slice labels on it.
    Q_PROPERTY(View* wheel MEMBER wheel NOTIFY viewsChanged)
    // Picture and number of each slice, index = slice; the template gives the first pictures.
    Q_PROPERTY(QStringList prizeIcon READ PrizeIcon WRITE SetPrizeIcon NOTIFY prizesChanged)
    Q_PROPERTY(QStringList prizeCount READ PrizeCount WRITE SetPrizeCount NOTIFY prizesChanged)
    Q_PROPERTY(QString ticketSprite MEMBER ticketSprite NOTIFY viewsChanged)
    // The spin button's colour: its template colour while a spin is available, grey after.
    Q_PROPERTY(QColor spinColor READ SpinColor WRITE SetSpinColor NOTIFY spinChanged)
    Q_PROPERTY(bool spinning READ Spinning NOTIFY spinChanged)

public:
    static constexpr int MAX_SPINS = RewardWheel::MAX_SPINS;
    static constexpr int NUM_SLICES = RewardWheel::NUM_SLICES;
    static constexpr const char* SPIN_ROUTINE = "SpinWheel";
    static constexpr const char* SKIPPED_MSG = QT_TRANSLATE_NOOP("DailyRewardController", "Advert skipped and not watched");
    static inline const QColor SPENT_COLOR = QColor::fromRgbF(0.4f, 0.4f, 0.4f);

    explicit DailyRewardController(QQuickItem* parent = nullptr);

    // The spin button: spins when a spin is left and none is running.
    Q_INVOKABLE void Spin();
    // The "Yes" of the result message: a rewarded advert for a second spin.
    Q_INVOKABLE void ShowAdvert();
    // The advert's outcome (AdManager::Result as an int).
    Q_INVOKABLE void RewardAdResult(int result);
    // The close button of the result message: the wheel goes.
    Q_INVOKABLE void DoneSpins();

    // One spin, a frame at a time, then its prize and the result message.
    Routine SpinWheel();

    int PuzzleLevel() const { return puzzleLevel; }
    int BaseSlice() const { return baseSlice; }
    int SpinsDone() const { return spinsDone; }
    int SpinsAllowed() const { return spinsAllowed; }
    const RewardWheel::Prizes& Prizes() const { return prizes; }
    QStringList PrizeIcon() const { return prizeIcon; }
    QStringList PrizeCount() const { return prizeCount; }
    void SetPrizeIcon(const QStringList& value);
    void SetPrizeCount(const QStringList& value);
    QColor SpinColor() const { return spinColor; }
    void SetSpinColor(const QColor& value);
    bool Spinning() const { return spinning; }

signals:
    void viewsChanged();
    void prizesChanged();
    void spinChanged();

protected:
    void Start() override;

private:
    void SetWheelAngle(double degrees);
    void ShowResult(int prize);

    View* wheel = nullptr;
    QStringList prizeIcon;
    QStringList prizeCount;
    QString ticketSprite;
    QColor spinColor = Qt::white;
    QColor activeColor = Qt::white;
    int puzzleLevel = 0;
    int baseSlice = 0;
    int spinsDone = 0;
    int spinsAllowed = 1;
    bool spinning = false;
    RewardWheel::Prizes prizes{};
};
