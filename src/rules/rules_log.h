#pragma once

#include <string_view>

// Diagnostic lines of the rules and the searches, which know nothing of the game's log.
namespace RulesLog {

using Sink = void (*)(std::string_view line);

// Lines go to standard error until a sink is set, and again after a null one. Any thread may call the sink.
void SetSink(Sink sink);

void Write(std::string_view line);

}  // namespace RulesLog
