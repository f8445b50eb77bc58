/*
 * Holds suspended tasks in a queue for each phase. `Run` polls their waits, resumes those that are
 * over and then destroys the frames of tasks cancelled while executing.
 */
#include "engine/tasks/scheduler.h"

#include <iterator>

#include "engine/tasks/clock.h"

namespace engine::detail {

void Scheduler::Enqueue(std::shared_ptr<TaskState> task, Phase phase, Wait* wait) {
  _waiting[static_cast<int>(phase)].push_back({std::move(task), wait, Clock::FrameCount()});
}

void Scheduler::Run(Phase phase) {
  std::vector<Entry>& queue = _waiting[static_cast<int>(phase)];
  // Taken out first, because resumed tasks may enqueue again during the loop. Those newcomers are
  // put behind the ones still waiting.
  std::vector<Entry> due = std::exchange(queue, {});
  const std::int64_t frame = Clock::FrameCount();
  for (Entry& entry : due) {
    if (phase == Phase::Update && entry.frame == frame) continue;
    TaskState& task = *entry.task;
    if (task.IsRunning()) {
      // The condition lives in the task's frame, and might cancel the task.
      task.isOnStack = true;
      const bool isOver = !entry.wait || entry.wait->Poll();
      task.isOnStack = false;
      if (!isOver) continue;
      task.Resume();
    }
    entry.task = nullptr;
  }
  std::erase_if(due, [](const Entry& entry) { return !entry.task; });
  std::move(queue.begin(), queue.end(), std::back_inserter(due));
  queue = std::move(due);
  DestroyCancelled();
}

void Scheduler::CancelAll() {
  // Starts from `begin()` each time, since cancelling changes the set. The queues are cleared last
  // because `Cancel` enqueues waiters.
  while (!_unfinished.empty()) {
    (*_unfinished.begin())->Cancel();
    DestroyCancelled();
  }
  _waiting = {};
}

void Scheduler::DestroyCancelled() {
  for (const auto& task : std::exchange(_cancelled, {})) task->DestroyFrame();
}

}  // namespace engine::detail
