/*
 * Checks work handed to another thread: frames go on meanwhile, and its result, log lines and
 * exception reach the thread that awaits it. A gate shared by test and work holds the work back
 * until the frames have been stepped.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/tasks/aside.h"
#include "support/engine_test.h"

using namespace engine;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Aside = support::EngineTest;

// Opened by the test, or given up after a while, so that a fault fails the test instead of hanging it.
struct Gate {
  std::atomic<bool> isOpen = false;

  void Pass() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!isOpen && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST_F(Aside, WorkRunsBesideTheFramesAndHandsOverItsResultAndItsLinesOnTheFramesThread) {
  // Shared, because the work may still look at the gate after a failed test has left its scope.
  const auto gate = std::make_shared<Gate>();
  const std::thread::id frames = std::this_thread::get_id();
  const Task<bool> task = ComputeAside<bool>([gate, frames] {
    gate->Pass();
    LogWarning("checked aside");
    return std::this_thread::get_id() != frames;
  });
  Step(3);
  EXPECT_TRUE(task.IsRunning());
  gate->isOpen = true;
  // Gives the work time to write its line, which must not show before the test awaits the task.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("checked aside"))));
  EXPECT_TRUE(Await(task));
  EXPECT_THAT(LogLines(), Contains(HasSubstr("checked aside")));
}

TEST_F(Aside, AFailureReachesTheAwaiter) {
  const Task<int> task = ComputeAside<int>([]() -> int { throw FormatError("damaged"); });
  EXPECT_THROW(
      try { Await(task); } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "damaged");
        // Thrown on, so that EXPECT_THROW still sees the type after the message has been compared.
        throw;
      },
      FormatError);
}

TEST_F(Aside, ARunEndsOnlyOnceItsWorkHas) {
  const auto isDone = std::make_shared<std::atomic<bool>>(false);
  RunAside([isDone] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    *isDone = true;
  }).Forget();
  RestartEngine();
  EXPECT_TRUE(*isDone);
}

}  // namespace
