#pragma once

#include "device/device.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace support {

// A base of its own, so that it outlives the engine, which saves as it ends.
struct TestDevice {
  TempFolder dataFolder;
  // Change these, then call `RestartDevice`.
  device::Options deviceOptions;
  std::vector<std::string> openedUrls;
  // The names of the clips started, over all runs.
  std::vector<std::string> playedSounds;
};

// An engine on a device with an empty data folder, which records what is opened and played.
class DeviceTest : protected TestDevice, public EngineTest {
 protected:
  DeviceTest();

  // Ends this run and begins another with the same data folder.
  void RestartDevice(const engine::EngineOptions& options = {.randomSeed = 1});
};

}  // namespace support
