/*
 * Passes each line to the current sink, or to standard error without one.
 */
#include "rules/rules_log.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<RulesLog::Sink> currentSink;
}

void RulesLog::SetSink(Sink sink) { currentSink = sink; }

void RulesLog::Write(std::string_view line) {
    // Loaded once, so a concurrent SetSink cannot turn the tested pointer null before the call.
    if (const Sink sink = currentSink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}
