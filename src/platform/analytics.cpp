#include "analytics.h"

#include "log.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

std::filesystem::path dataDir;
bool enabled = false;
bool failureLogged = false;

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(ch));
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace

void Analytics::SetDataDir(const std::filesystem::path& dir) {
    dataDir = dir;
    failureLogged = false;
}

void Analytics::SetCollectionEnabled(bool on) { enabled = on; }

bool Analytics::IsCollectionEnabled() { return enabled; }

std::string Analytics::ToJson(std::string_view name, const Parameters& parameters, int64_t timeMillis) {
    std::string out = "{\"time\":" + std::to_string(timeMillis) + ",\"event\":";
    AppendJsonString(out, name);
    out += ",\"params\":{";
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        if (const auto* s = std::get_if<std::string>(&value)) AppendJsonString(out, *s);
        else out += std::to_string(std::get<int64_t>(value));
    }
    out += "}}";
    return out;
}

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
    if (!enabled || dataDir.empty()) return;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::ofstream out(dataDir / FILE_NAME, std::ios::app);
    if (out) out << ToJson(name, parameters, now) << '\n';
    if (!out && !failureLogged) {
        failureLogged = true;
        Log::Warning("Analytics: cannot write to " + (dataDir / FILE_NAME).string());
    }
}
