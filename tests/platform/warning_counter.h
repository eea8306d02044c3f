/*
 * Swaps in a log sink that forwards nothing to the one before it and puts that one back at the
 * end, so nested counters must end in reverse order.
 */
#pragma once

#include "platform/log.h"

#include <string>
#include <utility>

// Counts the warnings logged while it lives.
class WarningCounter {
public:
    WarningCounter()
        : previous(Log::SetSink([this](Log::Level level, const std::string&) {
              if (level == Log::Level::Warning) ++count;
          })) {}
    ~WarningCounter() { Log::SetSink(std::move(previous)); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

    int count = 0;

private:
    Log::Sink previous;
};
