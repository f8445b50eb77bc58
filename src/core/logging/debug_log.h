#pragma once

#include <fmt/core.h>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/log.h"

namespace engine {
class Component;
}

namespace ribbon {

struct LogsEnabledAttribute {
  bool Enabled;
};
using LogsEnabled = LogsEnabledAttribute;

// The one switch of the diagnostic log. It starts off.
class DebugLogSwitch {
 public:
  static bool Enable();
  static void SetEnable(bool isOn);
  static bool isLoggingEnabled() { return Enable(); }

 protected:
  static void Write(LogLevel level, std::string_view message, const Component* context);
};

// The diagnostic log, used as `DebugLog`. A class opts out, its lambdas and coroutines with it, by declaring
//
//   using DebugLog = MarkedDebugLog<LogsEnabled{false}>;
//
// The context is the component that a message concerns. Formats have placeholders such as {0}.
template <LogsEnabledAttribute Mark>
class MarkedDebugLog : public DebugLogSwitch {
 public:
  static bool IsLoggingEnabledForCaller() { return Mark.Enabled && Enable(); }

  static void Log(std::string_view message, const Component* context = nullptr) {
    Say(LogLevel::Info, context, "{0}", message);
  }
  static void LogWarning(std::string_view message, const Component* context = nullptr) {
    Say(LogLevel::Warning, context, "{0}", message);
  }
  static void LogError(std::string_view message, const Component* context = nullptr) {
    Say(LogLevel::Error, context, "{0}", message);
  }
  static void LogException(const std::exception& error, const Component* context = nullptr) {
    LogError(Describe(error), context);
  }

  // Each takes a format and its arguments, with or without a context before them.
  static void LogFormat(const auto&... arguments) { Say(LogLevel::Info, arguments...); }
  static void LogWarningFormat(const auto&... arguments) { Say(LogLevel::Warning, arguments...); }
  static void LogErrorFormat(const auto&... arguments) { Say(LogLevel::Error, arguments...); }

  // Assertions are compiled out of this game.
  static void LogAssertion(std::string_view, const Component* = nullptr) {}
  static void LogAssertionFormat(const auto&...) {}

 private:
  static void Say(LogLevel level, const Component* context, std::string_view format,
                  const auto&... arguments) {
    if (IsLoggingEnabledForCaller()) Write(level, fmt::format(fmt::runtime(format), arguments...), context);
  }
  static void Say(LogLevel level, std::string_view format, const auto&... arguments) {
    Say(level, static_cast<const Component*>(nullptr), format, arguments...);
  }
};

using DebugLog = MarkedDebugLog<LogsEnabled{true}>;

}  // namespace ribbon
