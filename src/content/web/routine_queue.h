#pragma once

#include <deque>

#include "content/web/web_types.h"

namespace ribbon {

// Runs routines in the order added, only so many at a time. It lives on until the last one has ended.
class RoutineQueue : public std::enable_shared_from_this<RoutineQueue> {
 public:
  // Throws `ArgumentError` for a bound of 0.
  explicit RoutineQueue(unsigned maxActive);

  void Enqueue(PendingRoutine routine) { _queue.push_back(std::move(routine)); }
  // Fills the free places, and goes on doing so until the queue is empty.
  void StartQueued();
  bool Busy() const { return !_queue.empty() || _numActive != 0; }

 private:
  Task<> Runner(PendingRoutine routine);

  unsigned _maxActive;
  unsigned _numActive = 0;
  std::deque<PendingRoutine> _queue;
};

}  // namespace ribbon
