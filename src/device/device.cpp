/*
 * Answers the game's questions about its device from the Options kept for the run. Configure
 * stores them, and has to come first; the getters then read them back, and the two folder getters
 * throw when their folder is empty. The device id alone is made on demand, then stored in the same
 * options so that later calls agree.
 */
#include "device/device.h"

#include <fmt/core.h>

#include <random>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace device {
namespace {

constexpr std::size_t kIdLength = 32;

const std::string& Required(const std::string& folder, std::string_view kind) {
  if (folder.empty()) throw engine::InvalidOperationError(fmt::format("the device has no {} folder", kind));
  return folder;
}

// Not from the game's `Random`: two players with one seed are still two players.
std::string NewId() {
  std::random_device entropy;
  // Four draws of eight hex digits each give the 32 characters that KeptId looks for.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string KeptId(const std::string& path) {
  // Made before the file is touched, so that a failed read or write still leaves an id, though one
  // that lasts only for this run.
  std::string id = NewId();
  engine::RunLogged([&] {
    const std::string kept =
        engine::FileExists(path) ? std::string(engine::Trim(engine::ReadFile(path))) : "";
    // A missing, empty or shortened file, say of 31 characters, does not pass, and is written over
    // with the new id.
    if (kept.size() == kIdLength) {
      id = kept;
    } else {
      engine::WriteFile(path, id);
    }
  });
  return id;
}

}  // namespace

void Configure(Options options) {
  engine::RunState<Options>() = std::move(options);
  // Before this run writes anything there.
  if (!CurrentOptions().dataFolder.empty()) engine::RemoveUnfinishedWrites(CurrentOptions().dataFolder);
}

const Options& CurrentOptions() { return engine::RunState<Options>(); }

const std::string& DataFolder() { return Required(CurrentOptions().dataFolder, "data"); }

const std::string& ContentFolder() { return Required(CurrentOptions().contentFolder, "content"); }

const std::string& PackageName() { return CurrentOptions().packageName; }

const std::string& ProductName() { return CurrentOptions().productName; }

const std::string& DeviceId() {
  Options& options = engine::RunState<Options>();
  if (options.deviceId.empty()) {
    options.deviceId = options.dataFolder.empty()
                           ? NewId()
                           : KeptId(engine::JoinPath(options.dataFolder, kDeviceIdFileName));
  }
  return options.deviceId;
}

SystemLanguage Language() { return CurrentOptions().language; }

float ScreenDpi() { return CurrentOptions().screenDpi; }

bool OpenUrl(const std::string& url) {
  const std::optional<engine::Url> parsed = engine::Url::Parse(url);
  if (!parsed || !parsed->IsWeb()) {
    engine::LogError(fmt::format("Not opening \"{}\": it is not an http or https address", url));
    return false;
  }
  engine::Log("Opening " + parsed->absolute);
  // Without a browser the answer is still true: it says that the address was accepted, not that a
  // page was shown.
  if (CurrentOptions().browser) CurrentOptions().browser(parsed->absolute);
  return true;
}

}  // namespace device
