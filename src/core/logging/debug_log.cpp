/*
 * Holds the run's logging switch, off at first, and writes messages to the engine's log at the
 * level asked for.
 */
#include "core/logging/debug_log.h"

#include "engine/base/run_state.h"
#include "engine/scene/node.h"

namespace ribbon {

namespace {

struct SwitchState {
  bool isLoggingEnabledCache = false;
};

}  // namespace

bool DebugLogSwitch::Enable() { return RunState<SwitchState>().isLoggingEnabledCache; }

void DebugLogSwitch::SetEnable(bool isOn) { RunState<SwitchState>().isLoggingEnabledCache = isOn; }

void DebugLogSwitch::Write(LogLevel level, std::string_view message, const Component* context) {
  // Write does not consult the switch; that is up to its caller. With a context, the node's path
  // follows in brackets.
  const std::string line =
      context ? fmt::format("{} ({})", message, context->node().Path()) : std::string(message);
  switch (level) {
    case LogLevel::Info: return Log(line);
    case LogLevel::Warning: return LogWarning(line);
    case LogLevel::Error: return LogError(line);
  }
}

}  // namespace ribbon
