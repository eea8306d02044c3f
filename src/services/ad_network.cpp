/*
 * Holds the process's one advert network, a HouseAdNetwork until Install exchanges it, and works
 * out adaptive banner sizes.
 */
#include "ad_network.h"

#include "services/house_ad_network.h"

#include <algorithm>
#include <cmath>

namespace {
std::unique_ptr<AdNetwork>& Installed() {
    static std::unique_ptr<AdNetwork> network = std::make_unique<HouseAdNetwork>();
    return network;
}
}  // namespace

AdNetwork::AdSize AdNetwork::AnchoredAdaptiveBanner(double widthUnits, double heightUnits) {
    const double height =
        std::clamp(std::round(ADAPTIVE_HEIGHT_SHARE * heightUnits), ADAPTIVE_MIN_HEIGHT, ADAPTIVE_MAX_HEIGHT);
    return {std::max(0.0, widthUnits), height, true};
}

AdNetwork& AdNetwork::Instance() { return *Installed(); }

std::unique_ptr<AdNetwork> AdNetwork::Install(std::unique_ptr<AdNetwork> network) {
    std::unique_ptr<AdNetwork> previous = std::move(Installed());
    // Null puts a new house network in place, so Instance() has an object to return. The caller
    // now owns the previous one.
    Installed() = network ? std::move(network) : std::make_unique<HouseAdNetwork>();
    return previous;
}
