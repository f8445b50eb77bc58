// Prints the game's figures of speed and memory, one "name value unit" to a line. This process only runs the
// server: it starts itself anew for each figure, so that none inherits another's caches or heap.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bench/figures.h"
#include "bench/processes.h"
#include "engine/base/files.h"

namespace bench {
namespace {

// The measuring function is called only in the process started with --measure; the one that runs
// the server uses no more than the name and the unit.
struct Figure {
  std::string name;
  std::string_view unit;
  double (*measure)(const Setup&);
};

const Figure kFigures[] = {
    {"frame_ratio", "x", FrameRatio},       {"frame_p99_ms", "ms", FrameP99},
    {"logic_p99_ms", "ms", LogicP99},       {"first_frame_ratio", "x", FirstFrameRatio},
    {"open_doll_ms", "ms", OpenDollMillis}, {"brush_step_ms", "ms", BrushStepMillis},
    {"peak_rss_mb", "MB", PeakMemory},      {"growth_mb", "MB", MemoryGrowth},
    {"carousel_ratio", "x", CarouselRatio}, {"download_frame_ms", "ms", DownloadFrameMillis}};

// An unknown name throws, and main looks names up one by one, so the figures before a misspelt
// name have been printed by then.
const Figure& FigureNamed(const std::string& name) {
  const auto figure = std::ranges::find(kFigures, name, &Figure::name);
  if (figure == std::end(kFigures)) throw engine::ArgumentError("there is no figure " + name);
  return *figure;
}

// The server and the folder live until this function returns, and RunProgram waits for the child,
// so both outlast the measurement.
void Report(const Figure& figure, bool isVerbose) {
  const support::TestServer server;
  const support::TempFolder folder;
  const std::string settingsFile = folder.PathOf("settings.json");
  engine::WriteFile(settingsFile, server.SettingsOverrides());
  std::vector<std::string> arguments{"--measure", figure.name, "--config", settingsFile};
  if (isVerbose) arguments.push_back("--verbose");
  // The child's standard output is read back as numbers and the first is the figure; at() throws
  // if it printed none.
  fmt::print("{} {:.3f} {}\n", figure.name, RunProgram("ribbonroom-bench", arguments).at(0), figure.unit);
  // Standard output is fully buffered when it goes to a file or a pipe, so without this a figure
  // would not appear until much later.
  std::fflush(stdout);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  bench::Setup setup;
  std::vector<std::string> names;
  std::string measured;
  CLI::App app("Measures the game's speed and memory");
  app.add_option("figures", names, "The figures to print; all when none is named");
  app.add_flag("--verbose", setup.isVerbose, "Also tell what each figure is made of");
  app.add_option("--measure", measured, "Measure one figure in this very process, as a profiler needs")
      ->needs(app.add_option("--config", setup.settingsFile, "Settings that name a running server"));
  CLI11_PARSE(app, argc, argv);

  // No display, no sound card and no graphics card, whatever the machine has.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  // Set in the environment, so that the processes started from here inherit it too.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);

  if (!measured.empty()) {
    // first_frame is missing from the table, so it can be measured but not asked for by name.
    const auto measure =
        measured == "first_frame" ? bench::FirstFrameTime : bench::FigureNamed(measured).measure;
    fmt::print("{:f}\n", measure(setup));
  } else if (names.empty()) {
    for (const bench::Figure& figure : bench::kFigures) bench::Report(figure, setup.isVerbose);
  } else {
    for (const std::string& name : names) bench::Report(bench::FigureNamed(name), setup.isVerbose);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "ribbonroom-bench: {}\n", error.what());
  return 1;
}
