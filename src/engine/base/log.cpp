/*
 * Sends each line to one place: the calling thread's sink if set, else the shared sink, else
 * standard error. It also turns exceptions into text for those lines. Nothing locks the shared
 * sink, so replace it only while no other thread may log.
 */
#include "engine/base/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <utility>

#include "engine/base/strings.h"

namespace engine {
namespace {

// Not run state: the log is in use before a run begins and after it has ended.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}

LogSink& ThreadSink() {
  thread_local LogSink sink;
  return sink;
}

void Write(LogLevel level, const char* prefix, std::string_view text) {
  if (ThreadSink()) return ThreadSink()(level, text);
  if (Sink()) return Sink()(level, text);
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log(std::string_view text) { Write(LogLevel::Info, "", text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, "warning: ", text); }
void LogError(std::string_view text) { Write(LogLevel::Error, "error: ", text); }

std::string Describe(const std::exception& error) { return SimpleName(typeid(error)) + ": " + error.what(); }

std::string DescribeCurrentError() {
  try {
    // Throws the exception being handled once more to learn its type; with none being handled,
    // this ends the program.
    throw;
  } catch (const std::exception& error) {
    return Describe(error);
  } catch (...) {
    // Null for an exception that did not come from C++.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return (type ? SimpleName(*type) : std::string("unknown")) + ": thrown, though not an exception";
  }
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

LogSink SetThreadLogSink(LogSink sink) { return std::exchange(ThreadSink(), std::move(sink)); }

}  // namespace engine
