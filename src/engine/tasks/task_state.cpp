/*
 * Carries a coroutine from `Begin` to the destruction of its frame, and its outcome beyond that.
 * `Finish` and `Cancel` end it and see to its waiters, at once or in a later update. `isOnStack`
 * tells whether the frame is executing and so can't be destroyed yet. An error that nobody takes
 * is logged once.
 */
#include "engine/tasks/task_state.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/tasks/scheduler.h"

namespace engine::detail {

TaskState::~TaskState() { LogUnseenError(); }

void TaskState::Begin(std::coroutine_handle<> coroutine, const Object* ownedBy) {
  frame = coroutine;
  RunState<Scheduler>().Track(*this);
  if (!ownedBy) return;
  owner = ownedBy->life();
  // The body still runs until it first suspends: `isOnStack` starts out true, so the frame is
  // destroyed later.
  if (!owner->alive) return Cancel();
  std::erase_if(owner->tasks, [](const auto& task) { return task.expired(); });
  owner->tasks.push_back(weak_from_this());
}

void TaskState::Resume() {
  if (!IsRunning()) return;
  isOnStack = true;
  awaited.reset();
  frame.resume();
}

void TaskState::SuspendOn(TaskState& other) {
  isOnStack = false;
  // Cancelled while executing, this task had no `awaited` for `Cancel` to follow, so the inner
  // task is ended here.
  if (!IsRunning() && owner && other.owner == owner) return other.Cancel();
  awaited = other.weak_from_this();
  other.waiters.push_back(shared_from_this());
}

void TaskState::Finish() {
  // Destroying the frame drops the promise's reference to this state, which may be the last one.
  const auto self = shared_from_this();
  if (IsRunning()) status = Status::Finished;
  DestroyFrame();
  if (isForgotten) LogUnseenError();
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void TaskState::Cancel() {
  if (!IsRunning()) return;
  const auto self = shared_from_this();
  status = Status::Cancelled;
  Scheduler& scheduler = RunState<Scheduler>();
  // Waiters are told later, since this may be the middle of a destructor.
  for (auto& waiter : std::exchange(waiters, {}))
    scheduler.Enqueue(std::move(waiter), Phase::Update, nullptr);
  if (const auto inner = awaited.lock(); inner && owner && inner->owner == owner) inner->Cancel();
  if (isOnStack) {
    scheduler.DestroyLater(self);
  } else {
    DestroyFrame();
  }
}

void TaskState::DestroyFrame() {
  if (!frame) return;
  RunState<Scheduler>().Untrack(*this);
  // Cleared before the destruction, so that a local's destructor that leads back here finds no
  // frame to destroy twice.
  std::exchange(frame, nullptr).destroy();
}

void TaskState::Forget() {
  isForgotten = true;
  // Covers a task that has already failed by now; `Finish` logs a later failure.
  LogUnseenError();
}

void TaskState::RethrowFailure() {
  if (IsRunning()) throw InvalidOperationError("the task has not ended yet");
  if (status == Status::Cancelled) throw TaskCancelled();
  isErrorSeen = true;
  if (error) std::rethrow_exception(error);
}

void TaskState::LogUnseenError() {
  if (!error || std::exchange(isErrorSeen, true)) return;
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    // Whoever cancelled the awaited task meant its work to end.
  } catch (...) {
    LogError(DescribeCurrentError());
  }
}

}  // namespace engine::detail
