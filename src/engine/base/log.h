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
// The same for whatever is being thrown, only inside a `catch`. What is not a `std::exception` is named by
// its type, since it has no text.
std::string DescribeCurrentError();

// Where failures stop: runs the action and logs what it throws, whatever that is.
template <class Action>
void RunLogged(Action&& action) {
  try {
    action();
  } catch (...) {
    LogError(DescribeCurrentError());
  }
}

// Replaces standard error as the log's destination, and returns the previous sink. Empty restores the
// default.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);
// The same for the calling thread alone, over the one above: a thread aside hands its lines to the frame
// loop's thread, which owns the log.
LogSink SetThreadLogSink(LogSink sink);

}  // namespace engine
