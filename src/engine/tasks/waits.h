#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

enum class Phase { FixedStep, Update, LateUpdate, EndOfFrame };

// What a task can `co_await` besides another task: a condition that is polled in one phase of the frame.
class [[nodiscard]] Wait {
 public:
  explicit Wait(Phase phase, std::function<bool()> isOver = {}) : _phase(phase), _isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> task) {
    Suspend(*task.promise().state);
  }
  void await_resume() const;

  // For the scheduler. A condition that throws ends the wait, and the waiting task gets the error.
  bool Poll();

 private:
  void Suspend(detail::TaskState& task);

  Phase _phase;
  std::function<bool()> _isOver;
  std::exception_ptr _error;
};

// These end in the update phase of a later frame, never in the frame that began them, even when the
// condition already holds.
Wait NextFrame();
Wait Frames(int count);
Wait Delay(double seconds);
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// These end the next time that their phase comes round, which may be in this frame.
Wait FixedStep();
Wait EndOfUpdate();
Wait EndOfFrame();

// Waits for every task, then throws the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);
// The index of the first task seen to have ended, or its failure. The others are cancelled then, or when this
// task is, so that nothing is left polling for a race that is over.
Task<int> WhenAny(std::vector<Task<>> tasks);

}  // namespace engine
