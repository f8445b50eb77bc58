/*
 * Gives each object a shared life record, which ending the object marks dead before its tasks are
 * cancelled, so they already see it as gone.
 */
#include "engine/base/object.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "engine/tasks/task_state.h"

namespace engine {

Object::Object() : _life(std::make_shared<detail::Life>()) {
  static int lastId = 0;
  _instanceId = ++lastId;
}

Object::~Object() { EndLife(); }

void Object::CancelTasks() {
  // Taking the list out first keeps this loop valid if a cancelled task's clean-up touches the
  // list.
  for (const auto& handle : std::exchange(_life->tasks, {})) {
    if (const auto task = handle.lock()) task->Cancel();
  }
}

void Object::EndLife() {
  _life->alive = false;
  CancelTasks();
}

void detail::ThrowNullReference(const std::type_info& pointerType) {
  throw NullReferenceError("the " + ReplaceAll(SimpleName(pointerType), "*", "") + " is absent or destroyed");
}

}  // namespace engine
