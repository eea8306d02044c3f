#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "progress/achievements.h"

#include <QString>

// The banner that announces an achievement as it is earned: its name, near the top of the safe
// area of whatever screen is open. In QML it is AchBannerController, the root of the template
// AchBanner.qml (a file type and a C++ type of one module cannot share a name).
class AchBanner : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(AchBannerController)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    // How far the banner has come in: 0 hidden above the screen's top, 1 fully shown.
    Q_PROPERTY(double appear READ Appear NOTIFY appearChanged)

public:
    // Units between the top of the safe area and the banner.
    static constexpr double TOP_GAP = 16.0;
    // Seconds the banner takes to slide in, and to slide out at the end of its time.
    static constexpr double SLIDE_SECONDS = 0.25;

    explicit AchBanner(QQuickItem* parent = nullptr);

    QString Title() const { return title; }
    // Shows `ach`'s name; nothing changes for none.
    void SetAch(const Achievements::Item* ach);
    double Appear() const { return appear; }
    // The seconds the banner stays from its creation; it slides out during the last of them.
    void SetLifetime(double seconds) { lifetime = seconds; }

signals:
    void titleChanged();
    void appearChanged();

protected:
    void Awake() override;
    void OnRectSizeChanged() override;
    void Start() override;

private:
    // Keeps the banner below the display's top inset, in its parent's units.
    void FollowSafeArea();
    void FitNoticeBand();
    // Slides the banner in, and out again before its lifetime ends.
    Routine Slide();
    // Sets `appear` from the banner's age; true once it is fully in.
    bool SetAppearAt(double age);

    QString title;
    double appear = 0.0;
    double createdAt = 0.0;
    double lifetime = 0.0;
};
