#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A setting written as comma-separated field=value pairs, e.g. "fill=0.5,latency=3" (a trailing
// comma ends the list).
class SettingList {
public:
    struct Item {
        std::string_view field;
        std::string_view value;  // may be empty; may hold further '=' signs
    };

    // The pairs in order, viewing `setting`; nothing, with `why` telling which piece, when one
    // is not of the form field=value.
    static std::optional<std::vector<Item>> Split(std::string_view setting, std::string& why);
};
