#include "content/web/routine_queue.h"

#include "engine/base/log.h"

namespace ribbon {

RoutineQueue::RoutineQueue(unsigned maxActive) : _maxActive(maxActive) {
  if (maxActive == 0) throw ArgumentError("Must be at least one");
}

void RoutineQueue::StartQueued() {
  while (_numActive < _maxActive && !_queue.empty()) {
    PendingRoutine routine = std::move(_queue.front());
    _queue.pop_front();
    Runner(std::move(routine)).Forget();
  }
}

Task<> RoutineQueue::Runner(PendingRoutine routine) {
  const auto self = shared_from_this();
  ++_numActive;
  try {
    co_await routine();
  } catch (...) {
    // Whatever it was, the routine's place goes to the next.
    LogError(DescribeCurrentError());
  }
  --_numActive;
  StartQueued();
}

}  // namespace ribbon
