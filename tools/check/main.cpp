// Loads every packed asset with the game's own code, so that an unknown component, field or reference fails
// the build and not the player's game.

#include <fmt/core.h>

#include <filesystem>

#include "app/game.h"
#include "device/desktop.h"
#include "engine/assets/bundle_archive.h"
#include "engine/base/log.h"
#include "engine/scene/bundle_check.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

void Check(Bundle& bundle) {
  LoadEveryAsset(bundle, [](const std::function<void()>& load) { RunLogged(load); });
}

}  // namespace

int main() {
  int errorCount = 0;
  SetLogSink([&](LogLevel level, std::string_view text) {
    if (level != LogLevel::Error) return;
    fmt::print(stderr, "{}\n", text);
    ++errorCount;
  });
  RunLogged([] {
    const support::TempFolder dataFolder;
    const ribbon::Game game({.device = device::DesktopOptions(dataFolder.Path())});
    Check(Resources());
    for (const auto& file : std::filesystem::recursive_directory_iterator(device::ContentFolder() + "/..")) {
      if (file.path().extension() != ".bundle") continue;
      RunLogged([&] { Check(*OpenBundleFile(file.path())); });
    }
  });
  return errorCount == 0 ? 0 : 1;
}
