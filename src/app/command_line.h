#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace ribbon {

struct CommandLine {
  std::string dataFolder;
  std::string settingsFile;
  std::optional<engine::Vec2i> size;
  bool isTestScene = false;
};

// None when help was asked for, and has been printed. Throws on a bad argument.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv);

// "540x960". Throws on anything else, and on sizes that no screen has.
engine::Vec2i ParseSize(std::string_view text);

}  // namespace ribbon
