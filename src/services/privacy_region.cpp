/*
 * Compares the region with each entry by content, so case matters.
 */
#include "privacy_region.h"

#include <algorithm>

bool PrivacyRegion::TreatAsEU(std::string_view region) {
    return std::any_of(eeaCountries.begin(), eeaCountries.end(), [region](const char* code) { return region == code; });
}
