#pragma once

#include <utility>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace engine {

// Runs an action when the scope ends, however it ends: a return, a throw, or the end of a task that was
// stopped or whose owner is gone. What the action throws is logged, since nothing could catch it here.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { RunLogged(_action); }

 private:
  Action _action;
};

// The same for work of an object: left undone once the object is gone, so the action may use its members.
// A task's locals can outlive its owner by a little.
template <class Action>
auto OnScopeExit(const Object& owner, Action action) {
  return ScopeExit([life = owner.life(), action = std::move(action)] {
    if (life->alive) action();
  });
}

// Raises an object's busy flag now and lowers it when the scope ends, however it ends, so that no failure
// leaves the object busy for good.
inline auto HoldFlag(const Object& owner, bool& flag) {
  flag = true;
  return OnScopeExit(owner, [&flag] { flag = false; });
}

}  // namespace engine
