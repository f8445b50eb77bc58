/*
 * Turns the program's arguments into a CommandLine, or into nothing once help has been printed.
 * The parser writes the other options straight into the fields but keeps the size as text, which
 * ParseSize checks after the parse. Other parse errors pass on to the caller.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/prelude.h"
#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace ribbon {

std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  std::optional<std::string> size;
  CLI::App app("Ribbon Room, a dress-up game", "ribbonroom");
  app.add_option("--data-dir", line.dataFolder, "Keep all of the player's files here")->type_name("DIR");
  app.add_option("--config", line.settingsFile, "Override the settings that this file has")
      ->type_name("FILE");
  app.add_option("--size", size, "The window's size")->type_name("WxH");
  app.add_flag("--test-scene", line.isTestScene, "Open one doll directly, to try her content");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return std::nullopt;
  }
  if (size) line.size = ParseSize(*size);
  return line;
}

Vec2i ParseSize(std::string_view text) {
  constexpr int kMin = 120, kMax = 4096;
  // Keeping empty pieces makes "540xx960" three pieces, which is refused.
  const std::vector<std::string> sides = Split(text, "x", EmptyPieces::Keep);
  const auto side = [&](std::size_t index) {
    // A wrong count of pieces, or a piece that is no number, gives 0, which is below kMin, so
    // "540" takes the same throw as "50x960".
    const int length = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (length >= kMin && length <= kMax) return length;
    throw ArgumentError(fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", kMin, kMax, text));
  };
  return {side(0), side(1)};
}

}  // namespace ribbon
