#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace engine::detail {

// What a coroutine, its `Task` handles and the scheduler share.
struct TaskState : std::enable_shared_from_this<TaskState> {
  enum class Status { Running, Finished, Cancelled };

  virtual ~TaskState();

  void Begin(std::coroutine_handle<> coroutine, const Object* ownedBy);
  void Resume();
  void SuspendOn(TaskState& other);
  // Called by the coroutine as its very last act.
  void Finish();
  void Cancel();
  void DestroyFrame();
  void Forget();
  void RethrowFailure();
  bool IsRunning() const { return status == Status::Running; }

  Status status = Status::Running;
  std::coroutine_handle<> frame;
  std::shared_ptr<Life> owner;
  std::exception_ptr error;
  std::vector<std::shared_ptr<TaskState>> waiters;
  std::weak_ptr<TaskState> awaited;
  bool isOnStack = true;
  bool isForgotten = false;
  bool isErrorSeen = false;

 private:
  void LogUnseenError();
};

}  // namespace engine::detail
