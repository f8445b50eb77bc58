#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// "ArgumentError: its text".
std::string Describe(const std::exception& error);

// Where failures stop: runs the action and logs what it throws.
template <class Action>
void RunLogged(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogError(Describe(error));
  }
}

// Replaces standard error as the log's destination, and returns the previous sink. Empty restores the
// default.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace engine
