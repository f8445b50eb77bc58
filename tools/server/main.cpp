/*
 * Runs the local server as a program until a signal asks it to stop. Defaults are laid down first,
 * the command line overrides them, and the salt is read from whichever settings file results. The
 * stop signals are blocked before the server starts its threads, and the main thread then sleeps
 * in sigwait. A standard exception on the way ends as one line on stderr and exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "server/local_server.h"

namespace {

std::string BesideProgram(const char* name) {
  // The link leads to the running executable, so the defaults do not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Call it before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) try {
  server::ServerOptions options{.contentFolder = BesideProgram("content/server"),
                                .port = server::kDefaultPort,
                                .printsRequests = true,
                                .contest = {.stateFolder = BesideProgram("contest-state")}};
  CLI::App app("Ribbon Room's local content, analytics and contest server");
  app.add_option("--content", options.contentFolder, "The folder to serve")->check(CLI::ExistingDirectory);
  app.add_option("--port", options.port, "The loopback port; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  std::string settingsFile = BesideProgram("config/local.json");
  app.add_option("--config", settingsFile, "The settings file with the upload salt")
      ->check(CLI::ExistingFile);
  app.add_option("--state", options.contest.stateFolder, "Where the contest is kept")->capture_default_str();
  std::optional<std::string> stage;
  app.add_option("--week", options.contest.week, "Begin this contest week")->check(CLI::Range(1, 530));
  app.add_option("--stage", stage, "Begin this stage")->check(CLI::IsMember({"send", "vote"}));
  app.add_option("--stage-seconds", options.contest.stageSeconds, "How long each stage lasts")
      ->check(CLI::Range(10, 7 * 24 * 60 * 60))
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  options.contest.salt = server::ReadUploadSalt(settingsFile);
  // Without --stage the options keep the stage they started with. The check admits two words, so
  // whatever is not "vote" is "send".
  if (stage) options.contest.stage = stage == "vote" ? server::Stage::Vote : server::Stage::Send;

  const sigset_t stopSignals = BlockStopSignals();
  server::LocalServer server(options);
  // `run` waits for this line.
  fmt::print("Listening on {}\n", server.BaseUrl());
  std::fflush(stdout);
  int received = 0;
  // A blocked signal stays pending until it is taken here, so one that arrives during start-up is
  // not lost. Leaving the block then destroys the server, which ends its requests.
  sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
  fmt::print(stderr, "ribbonroom-server: {}\n", error.what());
  return 1;
}
