#pragma once

#include <array>
#include <string_view>

// Which regions' players are treated under European data-protection rules.
class PrivacyRegion {
public:
    // The member states of the European Union, the other members of the European Economic Area
    // (IS, LI, NO) and the United Kingdom.
    static constexpr std::array<const char*, 31> eeaCountries = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IS", "IE", "IT",
        "LV", "LI", "LT", "LU", "MT", "NL", "NO", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB",
    };

    // `region`, exactly as the platform reports it, is one of eeaCountries.
    static bool TreatAsEU(std::string_view region);
};
