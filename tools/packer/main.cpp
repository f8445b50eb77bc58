/*
 * Reads the command line, packs the sources and mirrors the result into the shipped and server
 * folders. Run compares a stamp of sources, options and outputs with the one saved last time and
 * returns at once if they match. Problems found while packing go to stderr and leave the output
 * folders and the stamp as they were. The exit code is 1 for such problems and for exceptions
 * alike.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "packer/base/json.h"
#include "packer/pack.h"

namespace packer {
namespace {

struct Arguments {
  PackOptions pack;
  Path out;
  Path config;
  Path contact_sheets;
};

void FillFromConfig(PackOptions& options, const Path& file) {
  const Json config = file.empty() ? Json::object() : ReadJson(file);
  // The command line wins over the config, and the config over the default. The address has no
  // default, so an empty one stops the run. This must happen before Stamp, which takes in both
  // values.
  if (options.base_url.empty()) options.base_url = config.value("contentServerUrl", "");
  if (options.store.empty()) options.store = config.value("currentBuildPlatform", "PlayMarket");
  if (options.base_url.empty())
    throw std::runtime_error("give --base-url, or a --config with contentServerUrl");
}

// Changes whenever a source, an output, an option or the packer itself does, and reads no file to find out.
std::string Stamp(const Arguments& arguments) {
  std::string state = fmt::format("{} {}", arguments.pack.base_url, arguments.pack.store);
  const auto add = [&](const Path& file) {
    // Size and time of writing stand for the contents, which is why no file has to be opened.
    state += fmt::format("\n{} {} {}", file.string(), std::filesystem::file_size(file),
                         std::filesystem::last_write_time(file).time_since_epoch().count());
  };
  // On Linux this link leads to the running program, so a rebuilt packer makes old stamps differ.
  add("/proc/self/exe");
  for (const auto& [name, file] : FilesBeneath(arguments.pack.assets)) add(file);
  // Sources and outputs are digested apart, giving two halves of equal length that Run can cut in
  // the middle.
  const std::string sources = Digest(state);
  state.clear();
  for (const char* side : {"shipped", "server"}) {
    for (const auto& [name, file] : FilesBeneath(arguments.out / side)) add(file);
  }
  return sources + Digest(state);
}

int Run(const Arguments& arguments) {
  const Path stamp_file = arguments.out / ".stamp";
  const std::string stamp = Stamp(arguments);
  const bool with_sheets = arguments.pack.with_contact_sheets;
  // Contact sheets are not part of the stamp, so asking for them always packs.
  if (!with_sheets && std::filesystem::exists(stamp_file) && ReadFile(stamp_file) == stamp) return 0;

  const Packed packed = Pack(arguments.pack);
  for (const std::string& problem : packed.problems) {
    fmt::print(stderr, "error: {}\n", problem);
  }
  // Written before the problems end the run, so the sheets can be looked at even when packing
  // found faults.
  for (const auto& [name, png] : packed.contact_sheets) WriteAtomically(arguments.contact_sheets / name, png);
  if (!packed.problems.empty()) return 1;
  Mirror(packed.shipped, arguments.out / "shipped");
  Mirror(packed.server, arguments.out / "server");
  // The sources' half is the one from before the run, so that a file saved meanwhile is packed next time.
  const size_t half = stamp.size() / 2;
  // The outputs' half is taken anew after mirroring; the one from before would describe the
  // replaced files, and the next run would not match.
  WriteAtomically(stamp_file, stamp.substr(0, half) + Stamp(arguments).substr(half));
  return 0;
}

}  // namespace
}  // namespace packer

int main(int argc, char** argv) {
  // Drawing frees and takes large buffers all the time; keeping them spares the kernel most of that work.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Blocks below 32 MiB now come from the heap, which keeps up to 256 MiB free at its top before
  // giving memory back.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);

  packer::Arguments arguments;
  arguments.pack.cache = "build/pack-cache";
  CLI::App app("Packs Ribbon Room's content sources into what the game and its server read.");
  app.add_option("--assets", arguments.pack.assets, "The sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", arguments.out, "Where shipped/ and server/ go")->required();
  app.add_option("--config", arguments.config, "Deployment settings, for the next two options' defaults");
  app.add_option("--base-url", arguments.pack.base_url, "The content server's address");
  app.add_option("--store", arguments.pack.store, "The store variant")
      ->check(CLI::IsMember({"PlayMarket", "Amazon", "IOS"}));
  app.add_option("--cache", arguments.pack.cache,
                 "Where rendered things are kept; RIBBON_PACK_CACHE overrides it");
  app.add_option("--contact-sheets", arguments.contact_sheets, "Also draw contact sheets, into this folder");
  // Returns from main on a bad option or on --help, so what follows sees checked arguments.
  CLI11_PARSE(app, argc, argv);
  arguments.pack.with_contact_sheets = !arguments.contact_sheets.empty();

  try {
    // Comes after parsing so that it overrides --cache; a variable that is set but empty is
    // ignored.
    if (const char* cache = std::getenv("RIBBON_PACK_CACHE"); cache && *cache) arguments.pack.cache = cache;
    packer::FillFromConfig(arguments.pack, arguments.config);
    return packer::Run(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
