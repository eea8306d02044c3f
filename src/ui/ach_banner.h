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

public:
    // Units between the top of the safe area and the banner.
    static constexpr double TOP_GAP = 16.0;

    explicit AchBanner(QQuickItem* parent = nullptr);

    QString Title() const { return title; }
    // Shows `ach`'s name; nothing changes for none.
    void SetAch(const Achievements::Item* ach);

signals:
    void titleChanged();

protected:
    void Awake() override;
    void OnRectSizeChanged() override;

private:
    // Keeps the banner below the display's top inset, in its parent's units.
    void FollowSafeArea();

    QString title;
};
