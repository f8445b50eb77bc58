/*
 * Turns reports about the window into signals, dropping repeats: a second pause in a row, or a
 * second quit, returns at once.
 */
#include "device/lifecycle.h"

#include "device/preferences.h"
#include "engine/audio/sound_device.h"
#include "engine/base/run_state.h"

namespace device {

Lifecycle& Lifecycle::Current() { return engine::RunState<Lifecycle>(); }

void Lifecycle::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  engine::SetSoundPaused(isPaused);
  pauseChanged(isPaused);
  // Saved after the signal, so that what its listeners store is included.
  if (isPaused) Preferences::Current().Save();
}

void Lifecycle::Quit() {
  if (std::exchange(_isQuitting, true)) return;
  quitting();
  Preferences::Current().Save();
}

}  // namespace device
