// Random play, each seed in a process of its own so that a crash ends only that seed.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <thread>

#include "device/desktop.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "monkey/reach.h"
#include "support/monkey.h"
#include "support/temp_folder.h"

namespace {

constexpr unsigned kHangSeconds = 600;
constexpr std::size_t kMostFailuresShown = 5;

struct Arguments {
  std::uint64_t firstSeed = 1;
  std::uint64_t count = 20;
  // The library may answer 0 when it cannot tell the number of cores.
  unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
  support::MonkeyOptions play;
};

// In the seed's own process. Its exit runs the leak check.
[[noreturn]] void PlaySeed(support::MonkeyOptions options, const std::string& aimsFile) {
  // Nothing here handles the alarm's signal, so it ends the process, and Verdict tells that signal
  // from a crash.
  alarm(kHangSeconds);
  // Beside the program and not in the temporary folder, so the picture outlasts the run.
  options.pictureFile = fmt::format("{}/monkey/seed-{}.png", device::ProgramFolder(), options.seed);
  const support::MonkeyReport report = support::RunMonkey(options);
  for (std::size_t i = 0; i < std::min(report.failures.size(), kMostFailuresShown); ++i) {
    fmt::print("seed {}: {}\n", options.seed, report.failures[i]);
  }
  // Saved before the exit code is chosen, so a seed that failed still counts towards the reach.
  monkey::SaveAims(report.aims, aimsFile);
  std::exit(report.failures.empty() ? 0 : 1);
}

std::string Verdict(int status) {
  if (!WIFSIGNALED(status)) return status == 0 ? "passed" : "FAILED";
  return WTERMSIG(status) == SIGALRM ? "HUNG" : fmt::format("CRASHED ({})", strsignal(WTERMSIG(status)));
}

// Returns the seeds that failed.
std::vector<std::uint64_t> PlaySeeds(Arguments arguments, monkey::Reach& reach) {
  // The seeds' data folders go in here too, so that even a crash leaves nothing behind.
  const support::TempFolder folder;
  // Set before the first fork, so that every seed inherits it.
  setenv("TMPDIR", folder.Path().c_str(), 1);
  const auto aimsFile = [&](std::uint64_t seed) { return folder.PathOf(std::to_string(seed)); };

  std::map<pid_t, std::uint64_t> running;
  std::vector<std::uint64_t> failed;
  // Starts seeds until all places are taken, then waits for one to end before starting the next.
  // With 20 seeds and 8 jobs, the ninth starts when any of the first eight ends; once all have
  // started, the loop only collects.
  for (std::uint64_t started = 0; started < arguments.count || !running.empty();) {
    if (started < arguments.count && running.size() < arguments.jobs) {
      // From first seed 1 and count 20, the seeds are 1 to 20.
      const std::uint64_t seed = arguments.play.seed = arguments.firstSeed + started++;
      const pid_t child = fork();
      if (child < 0) throw engine::IoError("cannot start a process");
      // This never returns, so a child cannot go on to fork seeds itself. Its exit does not run
      // the destructors of this function's locals, so the shared folder stays for the other seeds.
      if (child == 0) PlaySeed(arguments.play, aimsFile(seed));
      running[child] = seed;
      continue;
    }
    int status = 0;
    // Children end in any order; the process number leads back to the seed, and taking the entry
    // out frees its place.
    const std::uint64_t seed = running.extract(wait(&status)).mapped();
    fmt::print("seed {} {}: {}\n", seed, Verdict(status), reach.Add(aimsFile(seed)));
    if (status != 0) failed.push_back(seed);
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) try {
  Arguments arguments;
  CLI::App app("Plays the game at random against a faulty server");
  app.add_option("first-seed", arguments.firstSeed)->capture_default_str();
  app.add_option("count", arguments.count, "How many seeds")->capture_default_str();
  app.add_option("--actions", arguments.play.actions, "Of each seed")->capture_default_str();
  // With zero jobs no seed could start, and the loop would wait for a child that does not exist.
  app.add_option("--jobs", arguments.jobs, "How many seeds play at once")->check(CLI::PositiveNumber);
  app.add_flag("--verbose", arguments.play.isVerbose, "Print every action and the game's log");
  CLI11_PARSE(app, argc, argv);

  // Whole lines, however the processes take turns, and none waiting to be printed twice after a fork.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  monkey::Reach reach;
  const std::vector<std::uint64_t> failed = PlaySeeds(arguments, reach);
  reach.Print();
  fmt::print("{} of {} seeds passed\n", arguments.count - failed.size(), arguments.count);
  for (const std::uint64_t seed : failed) fmt::print("To see why: ./run monkey {} 1 --verbose\n", seed);
  return failed.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
