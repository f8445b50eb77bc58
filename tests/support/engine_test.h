#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/tasks/task.h"

namespace support {

// A fresh engine on a simulated clock. A test fails on any error line that it did not take.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  // Ends this run and begins another, as a restart of the game does.
  void RestartEngine(const engine::EngineOptions& options = {.randomSeed = 1});

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // False when the condition still does not hold after that much game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

  // Steps until the task has ended; returns its value or throws its failure.
  template <class T>
  T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(StepUntil([&] { return !task.IsRunning(); })) << "the task never ended";
    return task.Result();
  }

  // The error lines since the last call.
  std::vector<std::string> TakeErrors();
  // Every line so far, of any level.
  const std::vector<std::string>& LogLines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  engine::LogSink _previousSink;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace support
