#pragma once

#include <utility>

namespace engine {

namespace detail {
void AtRunEnd(void (*action)());
}

// The one T of this run of the game, made on first use and destroyed with the `Engine`, latest first. All
// mutable process-wide state lives here instead of in statics, so that a test can start the game twice.
template <class T>
T& RunState() {
  static T* state = nullptr;
  if (!state) {
    state = new T();
    detail::AtRunEnd([] { delete std::exchange(state, nullptr); });
  }
  return *state;
}

void ResetRunState();

}  // namespace engine
