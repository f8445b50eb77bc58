#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "core/entities/singletons.h"

namespace ribbon {

// Measures real time, not game time.
class Stopwatch {
 public:
  bool IsRunning() const { return _startedAt.has_value(); }
  std::chrono::nanoseconds Elapsed() const {
    return _startedAt ? _elapsed + (Now() - *_startedAt) : _elapsed;
  }

  void Start() {
    if (!_startedAt) _startedAt = Now();
  }
  void Stop() {
    _elapsed = Elapsed();
    _startedAt.reset();
  }
  void Reset() { *this = {}; }

 private:
  static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

  std::chrono::nanoseconds _elapsed{0};
  std::optional<std::chrono::steady_clock::time_point> _startedAt;
};

// Named stopwatches.
class PerformanceLogger : public AbstractSingleton<PerformanceLogger> {
 public:
  // A new name gets a stopped one at zero.
  static Stopwatch& Get(const std::string& alias) { return Instance().stopwatches[alias]; }

  static void ResetAll() {
    for (auto& [alias, stopwatch] : Instance().stopwatches) stopwatch.Reset();
  }

  // Sampling and reporting are switched off in this game.
  struct PerformanceTimerSample {
    Stopwatch stopwatch;
  };
  static PerformanceTimerSample Sample(const std::string&) { return {}; }
  static void Report() {}
  static void Report(const std::string&, const Stopwatch&) {}

 private:
  std::map<std::string, Stopwatch> stopwatches;
};

}  // namespace ribbon
