#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/task.h"

namespace engine {

// Runs `work` on a thread of its own while the frames go on, and ends in a later frame, with its failure if
// it threw. What the work logs is held back and reaches the log then, on the frame loop's thread. The work
// may touch only what it was given: no run state, no scene, no registry, no resources, nothing that draws. A
// run ends only once its work aside has.
Task<> RunAside(std::function<void()> work);

// The same for work that has a result.
template <class T>
Task<T> ComputeAside(std::function<T()> work) {
  auto result = std::make_shared<std::optional<T>>();
  co_await RunAside([work = std::move(work), result] { result->emplace(work()); });
  co_return std::move(**result);
}

// For a player on a simulated clock, between frames, so that game time does not outrun the work: blocks until
// no work runs aside, or for this much real time.
void WaitForWorkAside(int milliseconds);

}  // namespace engine
