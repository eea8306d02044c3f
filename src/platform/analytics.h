#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The analytics service of this desktop build: named events with string or integer parameters,
// appended as JSON lines to "analytics.jsonl" in the data folder, only while collection is on.
class Analytics {
public:
    using Value = std::variant<std::string, int64_t>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // The file private to the player and bounded: past MAX_FILE_BYTES it becomes FILE_NAME + ".1"
    // (replacing the one before) and a new file starts.
    static constexpr const char* OLD_FILE_SUFFIX = ".1";
    static constexpr int64_t MAX_FILE_BYTES = 256 * 1024;

    // Where events go; an empty path keeps them nowhere (collection still counts them).
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();

    // Writes one event when collection is on; a failure to write is logged once and dropped.
    static void LogEvent(std::string_view name, const Parameters& parameters);

    // One event as its JSON line (without the line end).
    static std::string ToJson(std::string_view name, const Parameters& parameters, int64_t timeMillis);
};
