#pragma once

#include "core/entities/singletons.h"
#include "services/ads/main_thread_queue.h"

namespace ribbon {

// Runs on the main thread, once a frame and in order, what any thread has posted. Take its `Instance` on the
// main thread, and give other threads a callback made by `OnMainThread`.
class CoroutineRunner : public AbstractMonoSingleton<CoroutineRunner> {
 public:
  // Wraps a callback so that any thread may call it at any time: the call is posted with copies of its
  // arguments, and is dropped once the owner or the runner is gone.
  //
  //   sdk.Load(CoroutineRunner::OnMainThread(this, [this](int code) { OnLoaded(code); }));
  template <class Callback>
  static auto OnMainThread(Ref<Object> owner, Callback callback) {
    const Ref<CoroutineRunner> runner = Instance();
    return [queue = runner ? runner->_executionQueue : nullptr, owner, callback](auto... arguments) {
      if (!queue) return;
      queue->Post([owner, callback, arguments...] {
        if (owner) callback(arguments...);
      });
    };
  }

  // Post the start of a timer, and the hand-over of a result. Both are dropped after shutdown.
  static void PostTimer(Ref<Object> owner, float delay, std::function<void()> action);
  static void PostResult(std::function<void(bool)> callback, bool status);

  // From any thread, while the runner lives.
  void Enqueue(std::function<void()> action) { _executionQueue->Post(std::move(action)); }

  // These are for the main thread only. An empty callback is not called.
  void StartDelayedAction(float delay, int loadID, std::function<void(int)> callback);
  void StartDelayedAction(float delay, std::function<void()> action);
  // Calls back in the next frame.
  void ActionInMainThread(std::function<void(bool)> callback, bool status);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Task<> CallAfter(float delay, std::function<void()> action);
  static void OnApplicationPause(bool isPaused);

  const std::shared_ptr<MainThreadQueue> _executionQueue = std::make_shared<MainThreadQueue>();
};

}  // namespace ribbon
