#include "device/desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace device {
namespace {

// Copies and frees a path that SDL made.
std::string TakeFolder(char* path, std::string_view kind) {
  const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
  if (!path) throw engine::IoError(fmt::format("cannot find the {} folder: {}", kind, SDL_GetError()));
  return std::filesystem::path(path).parent_path();  // drops the closing '/'
}

// The user's, which SDL finds under XDG_DATA_HOME as it stands. The desktop's rules say to ignore a value
// that is not absolute: the game would keep its files wherever it was started from, and ask her age again.
std::string UserDataFolder() {
  constexpr char kDataHome[] = "XDG_DATA_HOME";
  if (const char* dataHome = SDL_getenv(kDataHome); dataHome && dataHome[0] != '/') {
    engine::LogWarning(
        fmt::format("{} is ignored, since \"{}\" is not an absolute path", kDataHome, dataHome));
    unsetenv(kDataHome);
  }
  return TakeFolder(SDL_GetPrefPath("", "RibbonRoom"), "data");
}

// The desktop names it in a line such as: XDG_PICTURES_DIR="$HOME/Bilder"
std::string PicturesFolder() {
  const char* home = SDL_getenv("HOME");
  if (!home) return {};
  const char* config = SDL_getenv("XDG_CONFIG_HOME");
  const std::string list =
      engine::JoinPath(config ? config : engine::JoinPath(home, ".config"), "user-dirs.dirs");
  for (const std::string& line :
       engine::Split(engine::FileExists(list) ? engine::ReadFile(list) : "", "\n")) {
    const std::vector<std::string> pieces = engine::Split(line, "\"");
    if (pieces.size() == 2 && pieces[0] == "XDG_PICTURES_DIR=")
      return engine::ReplaceAll(pieces[1], "$HOME", home);
  }
  return engine::JoinPath(home, "Pictures");
}

SystemLanguage UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = SDL_getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

// SDL hands the address to the desktop's opener as one argument; no command line is built from it.
void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    engine::LogWarning(fmt::format("Cannot open the browser: {}", SDL_GetError()));
}

}  // namespace

std::string ProgramFolder() { return TakeFolder(SDL_GetBasePath(), "program's"); }

Options DesktopOptions(const std::string& dataFolder) {
  Options options;
  options.dataFolder = dataFolder.empty() ? UserDataFolder() : std::filesystem::absolute(dataFolder).string();
  engine::CreateFolder(options.dataFolder);
  options.contentFolder = engine::JoinPath(ProgramFolder(), "content/shipped");
  options.galleryFolder =
      dataFolder.empty() ? PicturesFolder() : engine::JoinPath(options.dataFolder, "gallery");
  options.language = UserLanguage();
  options.browser = OpenInBrowser;
  return options;
}

float DisplayDpi() {
  float dpi = 0;
  return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : Options().screenDpi;
}

}  // namespace device
