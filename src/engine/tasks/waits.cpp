/*
 * Builds the waits that a coroutine can pause on, and two ways to combine tasks. Suspend queues
 * the waiting task with the scheduler under the wait's phase; Poll then tells whether the wait is
 * over, and await_resume rethrows what the condition threw. Frames, Delay and While all rest on
 * Until. WhenAll awaits its tasks in turn, while WhenAny looks at them once a frame.
 */
#include "engine/tasks/waits.h"

#include <algorithm>

#include "engine/base/run_state.h"
#include "engine/base/scope_exit.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/scheduler.h"

namespace engine {

void Wait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
}

bool Wait::Poll() {
  try {
    // Without a condition the first poll ends the wait, so the phase alone decides when that is.
    return !_isOver || _isOver();
  } catch (...) {
    _error = std::current_exception();
    return true;
  }
}

void Wait::Suspend(detail::TaskState& task) {
  task.isOnStack = false;
  RunState<detail::Scheduler>().Enqueue(task.shared_from_this(), _phase, this);
}

Wait NextFrame() { return Wait(Phase::Update); }

Wait Frames(int count) {
  // The end is fixed when this is called, not when it is awaited: 3 frames asked for in frame 10
  // end at 13.
  return Until([end = Clock::FrameCount() + count] { return Clock::FrameCount() >= end; });
}

Wait Delay(double seconds) {
  // Frame lengths are floats: without slack, sixty sixtieths could fall just short of a second.
  constexpr double kSlack = 1e-5;
  return Until([end = Clock::Now() + seconds - kSlack] { return Clock::Now() >= end; });
}

Wait Until(std::function<bool()> condition) { return Wait(Phase::Update, std::move(condition)); }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

Wait FixedStep() { return Wait(Phase::FixedStep); }
Wait EndOfUpdate() { return Wait(Phase::LateUpdate); }
Wait EndOfFrame() { return Wait(Phase::EndOfFrame); }

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (const Task<>& task : tasks) {
    // Only one failure can be thrown; the others are logged.
    if (first) task.Forget();
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) throw ArgumentError("WhenAny needs a task");
  // Its end, however it comes, is the end of the race.
  const ScopeExit losers([&tasks] {
    for (const Task<>& task : tasks) task.Cancel();
  });
  for (;;) {
    // If several have ended by the same look, the lowest index wins.
    const auto ended = std::ranges::find_if_not(tasks, &Task<>::IsRunning);
    if (ended != tasks.end()) {
      ended->Result();
      co_return static_cast<int>(ended - tasks.begin());
    }
    co_await NextFrame();
  }
}

}  // namespace engine
