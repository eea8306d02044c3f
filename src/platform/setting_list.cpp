/*
 * Cuts a setting at its commas and each piece at its first equals sign, giving up at the first
 * piece without one.
 */
#include "setting_list.h"

std::optional<std::vector<SettingList::Item>> SettingList::Split(std::string_view setting, std::string& why) {
    std::vector<Item> items;
    while (!setting.empty()) {
        const size_t comma = setting.find(',');
        const std::string_view item = setting.substr(0, comma);
        // After "a=1," nothing remains and the loop ends, while "a=1,,b=2" leaves an empty piece
        // that fails.
        setting = comma == std::string_view::npos ? std::string_view() : setting.substr(comma + 1);

        const size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            why = "\"" + std::string(item) + "\" is not of the form field=value";
            return std::nullopt;
        }
        items.push_back({item.substr(0, equals), item.substr(equals + 1)});
    }
    return items;
}
