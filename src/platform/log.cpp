/*
 * Both levels end in Write(), which gives the line to the installed sink or, without one, prints
 * it to stderr.
 */
#include "log.h"

#include <cstdio>

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(Log::Level level, std::string_view line) {
    if (const auto& sink = CurrentSink()) {
        sink(level, std::string(line));
        return;
    }
    const char* prefix = level == Log::Level::Warning ? "warning: " : "";
    // A string_view need not end in a null byte, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, line); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}
