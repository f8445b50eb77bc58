#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace ribbon {

// Actions on their way to the main thread. Other threads share it, so that it is still there to refuse them
// after the game has shut down.
class MainThreadQueue {
 public:
  void Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    if (action && !_isClosed) _actions.push_back(std::move(action));
  }

  // The oldest action; empty when there is none.
  std::function<void()> Take() {
    const std::lock_guard lock(_mutex);
    if (_actions.empty()) return {};
    std::function<void()> action = std::move(_actions.front());
    _actions.pop_front();
    return action;
  }

  // Drops what waits, and whatever is posted later.
  void Close() {
    // Destroyed outside the lock, since what an action holds may post as it goes.
    std::deque<std::function<void()>> dropped;
    const std::lock_guard lock(_mutex);
    _isClosed = true;
    dropped.swap(_actions);
  }

 private:
  std::mutex _mutex;
  std::deque<std::function<void()>> _actions;
  bool _isClosed = false;
};

}  // namespace ribbon
