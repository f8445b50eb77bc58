#pragma once

#include <functional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

// A list of callbacks, run in the order added. One whose owner is gone is skipped; one that throws is logged.
template <class... Args>
class Signal {
 public:
  void Connect(Ref<Object> owner, std::function<void(Args...)> callback) {
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
    _listeners.push_back({std::move(owner), std::move(callback)});
  }

  void Disconnect(const Ref<Object>& owner) {
    std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == owner; });
  }

  void operator()(Args... args) const {
    // A copy, since a callback may connect, disconnect or destroy the signal.
    for (const Listener& listener : std::vector(_listeners)) {
      if (listener.owner) RunLogged([&] { listener.callback(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Object> owner;
    std::function<void(Args...)> callback;
  };
  std::vector<Listener> _listeners;
};

}  // namespace engine
