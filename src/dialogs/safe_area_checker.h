#pragma once

#include "platform/view.h"

#include <QPointer>

#include <functional>

// Fits the "SafeArea" child of the view it is declared in to the part of the display that the
// system reports as safe, leaving room at the bottom for the banner advert. It covers that view
// and draws nothing:
//     UiCanvas {
//         SafeAreaChecker { ignoreLandscapeBanner: true }
//         View { objectName: "SafeArea"; ... }
//     }
class SafeAreaChecker : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ignoreLandscapeBanner MEMBER ignoreLandscapeBanner NOTIFY ignoreLandscapeBannerChanged)

public:
    // The share of the screen's height taken by the banner advert, 0-1.
    using BannerFraction = std::function<double()>;

    explicit SafeAreaChecker(QQuickItem* parent = nullptr);

    // In landscape, do not reserve room for the banner.
    bool ignoreLandscapeBanner = false;
    // The safe-area child found when the checker started, or none.
    QPointer<View> safeArea;

    // Sets the anchors of the safe area from the display's safe area and the banner's share.
    void UpdateSafeArea();

    // Where the banner's share comes from (the advert manager installs its own); empty: no
    // banner. Returns the previous source.
    static BannerFraction SetBannerFraction(BannerFraction source);
    // The banner's share from the installed source; 0 without one.
    static double BannerShare();

signals:
    void ignoreLandscapeBannerChanged();

protected:
    void Start() override;
    void OnRectSizeChanged() override;

private:
    static BannerFraction& BannerSource();
};
