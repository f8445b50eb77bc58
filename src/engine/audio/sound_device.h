#pragma once

namespace engine {

// Until this is called the run is silent. Without a device it logs a line, returns false and stays silent.
bool OpenSoundDevice();
// Holds every sound where it is, while the game is in the background.
void SetSoundPaused(bool isPaused);

}  // namespace engine
