#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readers and writers shared by the stored record formats: fields split at a separator,
// plain decimal numbers (unreadable text reads as 0) and "True"/"False" booleans.
class StoredText {
public:
    // Splits at every separator; n separators give n + 1 parts (empty parts kept).
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // A decimal integer with an optional leading sign; nullopt when the text is not one or
    // does not fit.
    static std::optional<int32_t> TryParseInt32(std::string_view text);
    static std::optional<int64_t> TryParseInt64(std::string_view text);
    static int32_t ParseInt32(std::string_view text) { return TryParseInt32(text).value_or(0); }
    static int64_t ParseInt64(std::string_view text) { return TryParseInt64(text).value_or(0); }

    // "True" in any letter case is true; anything else false.
    static bool ParseBool(std::string_view text);
    static const char* FormatBool(bool value) { return value ? "True" : "False"; }
};
