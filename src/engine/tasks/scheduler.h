#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

#include "engine/tasks/waits.h"

namespace engine::detail {

// Keeps the suspended tasks and resumes them, in the order in which they began to wait.
class Scheduler {
 public:
  void Track(TaskState& task) { _unfinished.insert(&task); }
  void Untrack(TaskState& task) { _unfinished.erase(&task); }
  // A count that keeps growing betrays tasks that nobody will end.
  std::size_t Unfinished() const { return _unfinished.size(); }

  // Without a wait, the task is resumed as soon as the phase runs.
  void Enqueue(std::shared_ptr<TaskState> task, Phase phase, Wait* wait);
  // A task cancelled while it was executing can only be destroyed once it has suspended.
  void DestroyLater(std::shared_ptr<TaskState> task) { _cancelled.push_back(std::move(task)); }

  void Run(Phase phase);
  void CancelAll();

 private:
  struct Entry {
    std::shared_ptr<TaskState> task;
    Wait* wait;
    std::int64_t frame;
  };

  void DestroyCancelled();

  std::array<std::vector<Entry>, 4> _waiting;
  std::vector<std::shared_ptr<TaskState>> _cancelled;
  std::unordered_set<TaskState*> _unfinished;
};

}  // namespace engine::detail
