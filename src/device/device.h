#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/system_language.h"

// What a phone would tell the game about itself.
namespace device {

// The defaults touch nothing outside the process; desktop.h has the real machine's values.
struct Options {
  // Where the game may write. Without one, preferences last only for the run.
  std::string dataFolder = {};
  // The read-only content that ships with the game.
  std::string contentFolder = {};
  // Where the gallery's albums lie. Without one, the gallery refuses pictures.
  std::string galleryFolder = {};
  std::string packageName = {};
  std::string productName = "Ribbon Room";
  // When empty, one is made up once and kept in the data folder.
  std::string deviceId = {};
  SystemLanguage language = SystemLanguage::English;
  float screenDpi = 160;
  // The other apps that count as installed.
  std::vector<std::string> installedPackages = {};
  // Gets each address that `OpenUrl` accepts.
  std::function<void(const std::string& url)> browser = {};
};

// Once for each run, after the engine is made and before the game starts.
void Configure(Options options);
const Options& CurrentOptions();

// These two throw `InvalidOperationError` when there is none.
const std::string& DataFolder();
const std::string& ContentFolder();

const std::string& PackageName();
const std::string& ProductName();
// The same in every run with this data folder, where `kDeviceIdFileName` holds it.
const std::string& DeviceId();
inline constexpr char kDeviceIdFileName[] = "device-id";
SystemLanguage Language();
float ScreenDpi();

// Shows a page in the browser. Anything but an http or https address is logged and refused.
bool OpenUrl(const std::string& url);

}  // namespace device
