#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/errors.h"
#include "engine/tasks/task_state.h"

namespace engine {

// Thrown into a task that awaits one which was cancelled or whose owner is gone. Left uncaught, it ends that
// task too, without an error line.
struct TaskCancelled : Error {
  TaskCancelled() : Error("the awaited task was cancelled") {}
};

template <class T>
class Task;

namespace detail {

template <class T>
struct ResultState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

template <class T>
struct PromiseBase {
  std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
  void return_value(T value) { state->result = std::move(value); }
};

template <>
struct PromiseBase<void> {
  std::shared_ptr<ResultState<void>> state = std::make_shared<ResultState<void>>();
  void return_void() {}
};

template <class T>
struct Promise : PromiseBase<T> {
  Promise() = default;

  // A member coroutine's first argument is its object.
  template <class First, class... Rest>
  explicit Promise(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) owner = &first;
  }

  Task<T> get_return_object() {
    this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), owner);
    return Task<T>(this->state);
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { this->state->error = std::current_exception(); }

  struct Finisher : std::suspend_always {
    void await_suspend(std::coroutine_handle<Promise> self) noexcept { self.promise().state->Finish(); }
  };
  Finisher final_suspend() noexcept { return {}; }

  const Object* owner = nullptr;
};

}  // namespace detail

// A coroutine on the frame loop. It runs at once up to its first wait (see waits.h), and goes on whether or
// not the handle is kept.
//
// A member coroutine of an `Object` belongs to that object (a free one to its first argument, if that is a
// reference to an `Object`): once the owner is gone the task is not resumed and its locals are destroyed.
// Take arguments by value, hold other objects by `Ref`, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  // No task: a `Task<>` counts as finished, and awaiting any other throws `NullReferenceError`.
  Task() = default;
  explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}

  bool IsRunning() const { return _state && _state->IsRunning(); }

  // Fire and forget: nobody will await it, so a failure is logged.
  void Forget() const {
    if (_state) _state->Forget();
  }

  // Ends it at its current wait, along with a task of the same owner that it is awaiting.
  void Cancel() const {
    if (_state) _state->Cancel();
  }

  // The outcome of a task that no longer runs: returns its value or throws its failure.
  T Result() const {
    if (_state) _state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      if (!_state) throw NullReferenceError("there is no task to take a result from");
      return *_state->result;
    }
  }

  struct Awaiter;
  Awaiter operator co_await() const { return {*this}; }

 private:
  std::shared_ptr<detail::ResultState<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
  Task task;

  bool await_ready() const { return !task.IsRunning(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> waiter) const {
    waiter.promise().state->SuspendOn(*task._state);
  }
  T await_resume() const { return task.Result(); }
};

// A fire-and-forget task that can be stopped. `Component::StartRoutine` also stops it on deactivation.
class Routine {
 public:
  Routine() = default;
  explicit Routine(Task<> task) : _task(std::move(task)) { _task.Forget(); }

  bool IsRunning() const { return _task.IsRunning(); }
  void Stop() const { _task.Cancel(); }

 private:
  Task<> _task;
};

}  // namespace engine
