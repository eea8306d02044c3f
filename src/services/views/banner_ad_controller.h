#pragma once

#include "services/views/ad_view_controller.h"

// The banner advert at the bottom of the screen's safe area: full width for an adaptive banner,
// centred for a standard one, sized in density-independent units. It sits over the scenes; the
// layout leaves room for it.
class BannerAdController : public AdViewController {
    Q_OBJECT
    QML_ELEMENT
    // Window units per density-independent unit, for the template's sizes.
    Q_PROPERTY(double unit READ Unit NOTIFY advertChanged)
    // The banner spans the screen (else it is centred, with rounded top corners).
    Q_PROPERTY(bool fullWidth READ FullWidth NOTIFY advertChanged)

public:
    explicit BannerAdController(QQuickItem* parent = nullptr);

    double Unit() const;
    bool FullWidth() const { return shown && shown->size.fullWidth; }

protected:
    std::optional<HouseAdNetwork::Shown> Current(const HouseAdNetwork& network) const override;
    void Refreshed() override;
    void PlaceInParent(QSizeF parentSize) override;
};
