/*
 * Runs the program: parses the arguments, builds the game, opens the sound device, loads the scene
 * and stays in the engine's loop until that returns. A standard exception from any of these steps
 * reaches main, which prints it to stderr and returns 1.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game.h"
#include "device/desktop.h"
#include "device/lifecycle.h"
#include "engine/audio/sound_device.h"

namespace {

void Play(const ribbon::CommandLine& line) {
  ribbon::GameOptions options{.device = device::DesktopOptions(line.dataFolder),
                              .settingsFile = line.settingsFile,
                              .isTestScene = line.isTestScene};
  options.engine.window = {.title = options.device.productName, .icon = "icon", .size = line.size};
  ribbon::Game game(std::move(options));
  engine::OpenSoundDevice();
  game.LoadScene();
  game.Engine().Run([](bool isPaused) { device::Lifecycle::Current().SetPaused(isPaused); });
  // Reached when Run returns normally; an exception skips it.
  device::Lifecycle::Current().Quit();
}

}  // namespace

int main(int argc, char** argv) try {
  // Help leaves line empty, so nothing is played and the exit code is 0.
  if (const auto line = ribbon::ParseCommandLine(argc, argv)) Play(*line);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "ribbonroom: %s\n", error.what());
  return 1;
}
