#pragma once

#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct TaskState;

// Outlives its object, so that references and tasks can tell that the object is gone.
struct Life {
  bool alive = true;
  std::vector<std::weak_ptr<TaskState>> tasks;
};
}  // namespace detail

// Anything that can be held by a `Ref` and that owns the tasks of its member coroutines. Derive from it
// virtually: components and event subscribers share one.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int InstanceId() const { return _instanceId; }

  // Ends every task that this object owns now. A task that calls it runs on to its next wait.
  void CancelTasks();

  const std::shared_ptr<detail::Life>& life() const { return _life; }

 protected:
  // From here on references test false and no task of this object is resumed.
  void EndLife();

 private:
  std::shared_ptr<detail::Life> _life;
  int _instanceId;
};

}  // namespace engine
