/*
 * Starts an engine and then configures the device, in the constructor and again at each restart.
 * Both callbacks append to lists in the `TestDevice` base, which no restart clears, so the records
 * run on across engines.
 */
#include "support/device_test.h"

#include "engine/audio/audio_source.h"
#include "engine/base/run_state.h"

namespace support {
namespace {

struct SoundListener : engine::Object {};

}  // namespace

DeviceTest::DeviceTest() {
  deviceOptions.dataFolder = dataFolder.Path();
  deviceOptions.packageName = "test.ribbonroom";
  deviceOptions.browser = [&urls = openedUrls](const std::string& url) { urls.push_back(url); };
  RestartDevice();
}

void DeviceTest::RestartDevice(const engine::EngineOptions& options) {
  RestartEngine(options);
  device::Configure(deviceOptions);
  engine::AudioSource::ClipStarted().Connect(
      &engine::RunState<SoundListener>(),
      [&names = playedSounds](const auto&, const engine::AudioClip& clip) { names.push_back(clip.Name()); });
}

}  // namespace support
