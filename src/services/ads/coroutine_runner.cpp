/*
 * Drains the shared queue in each Update and runs delayed actions as coroutines. The static Post
 * functions only enqueue, so a timer starts counting when its action is taken from the queue, not
 * when it is posted. Application pauses are passed on to the Vungle SDK.
 */
#include "services/ads/coroutine_runner.h"

#include "device/ads/vungle_sdk.h"
#include "device/lifecycle.h"
#include "engine/tasks/waits.h"

namespace ribbon {

void CoroutineRunner::Awake() { device::Lifecycle::Current().pauseChanged.Connect(this, OnApplicationPause); }

// An action that throws ends this frame's step; those behind it wait for the next.
void CoroutineRunner::Update() {
  while (const std::function<void()> action = _executionQueue->Take()) action();
}

void CoroutineRunner::OnDestroy() {
  _executionQueue->Close();
  AbstractMonoSingleton::OnDestroy();
}

void CoroutineRunner::PostTimer(Ref<Object> owner, float delay, std::function<void()> action) {
  const Ref<CoroutineRunner> runner = Instance();
  if (!runner) return;
  runner->Enqueue([=] {
    runner->StartDelayedAction(delay, [=] {
      // The owner is checked when the time is up, so an action whose owner has died meanwhile is
      // dropped.
      if (owner) action();
    });
  });
}

void CoroutineRunner::PostResult(std::function<void(bool)> callback, bool status) {
  const Ref<CoroutineRunner> runner = Instance();
  if (runner) runner->Enqueue([=] { runner->ActionInMainThread(callback, status); });
}

void CoroutineRunner::StartDelayedAction(float delay, int loadID, std::function<void(int)> callback) {
  // Checked before binding: a bound empty callback would pass the other overload's check and throw
  // when called.
  if (callback) StartDelayedAction(delay, std::bind_front(std::move(callback), loadID));
}

void CoroutineRunner::StartDelayedAction(float delay, std::function<void()> action) {
  if (action) StartRoutine(CallAfter(delay, std::move(action)));
}

void CoroutineRunner::ActionInMainThread(std::function<void(bool)> callback, bool status) {
  if (callback) StartDelayedAction(0, std::bind_front(std::move(callback), status));
}

// Both parameters are taken by value, since the coroutine outlives the call that starts it.
Task<> CoroutineRunner::CallAfter(float delay, std::function<void()> action) {
  co_await Delay(delay);
  action();
}

void CoroutineRunner::OnApplicationPause(bool isPaused) {
  device::VungleSdk& sdk = device::VungleSdk::Current();
  isPaused ? sdk.OnPause() : sdk.OnResume();
}

}  // namespace ribbon
