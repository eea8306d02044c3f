#pragma once

#include <functional>
#include <string>
#include <string_view>

// The platform log: plain lines on stderr, with one warning level. Tests replace the sink to
// read what was logged.
class Log {
public:
    enum class Level { Info, Warning };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    // Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
};
