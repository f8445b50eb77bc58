#pragma once

#include "engine/base/run_state.h"

namespace device {

// The one ad network that must be told when the game goes to the background.
class VungleSdk {
 public:
  static VungleSdk& Current() { return engine::RunState<VungleSdk>(); }

  void OnPause() { _isPaused = true; }
  void OnResume() { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }

 private:
  bool _isPaused = false;
};

}  // namespace device
