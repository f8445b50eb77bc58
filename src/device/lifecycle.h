#pragma once

#include "engine/base/signal.h"

namespace device {

// The game going to the background, coming back and ending. The window's loop reports these.
class Lifecycle {
 public:
  static Lifecycle& Current();

  // True on pause and false on resume.
  engine::Signal<bool> pauseChanged;
  engine::Signal<> quitting;

  // A pause also holds the sound and saves the preferences: a paused game may never be resumed.
  void SetPaused(bool isPaused);

  // Raises `quitting` and saves the preferences, once.
  void Quit();

 private:
  bool _isPaused = false;
  bool _isQuitting = false;
};

}  // namespace device
