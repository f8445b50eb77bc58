#pragma once

#include "engine/tasks/waits.h"

namespace engine {

// Like `Until`, but does not suspend at all when the condition already holds.
class ConditionalWait : public Wait {
 public:
  explicit ConditionalWait(const std::function<bool()>& isOver) : Wait(Until(isOver)), _isReady(isOver()) {}

  bool await_ready() const { return _isReady; }

 private:
  bool _isReady;
};

}  // namespace engine
