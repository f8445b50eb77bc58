/*
 * Starts helper programs and reads back the numbers they print, and reads this process's own
 * memory from the system. A child writes into a temporary file, which is parsed only after the
 * child has ended well.
 */
#include "bench/processes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "device/desktop.h"
#include "engine/base/errors.h"

namespace bench {
namespace {

// Without a shell, whose start would be timed too.
pid_t Spawn(std::vector<std::string> words, int output) {
  // The pointers lead into words, which this function owns, so they stay valid until the child has
  // been started. The list must end with a null.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = 0;
  // The error comes back as the result, not in errno. The path is used as it stands, without a
  // search through PATH.
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw engine::IoError("cannot start " + words[0]);
  return child;
}

double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The system counts in kB: "VmRSS:  20480 kB" gives 20, since stod skips the spaces and stops
    // at the unit.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  throw engine::IoError("the system does not tell this process's memory");
}

// A crash says no more of itself.
std::string HowItEnded(int status) {
  return WIFSIGNALED(status) ? "was killed by signal " + std::to_string(WTERMSIG(status))
                             : "failed with " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

Samples RunProgram(const std::string& name, std::vector<std::string> arguments) {
  // A file, unlike a pipe, never fills up and blocks the child while this process only waits.
  const std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), std::fclose);
  if (!output) throw engine::IoError("cannot make a temporary file");
  arguments.insert(arguments.begin(), device::ProgramFolder() + "/" + name);
  int status = 0;
  if (waitpid(Spawn(std::move(arguments), fileno(output.get())), &status, 0) < 0)
    throw engine::IoError("cannot wait for " + name);
  if (status != 0) throw engine::Error(name + " " + HowItEnded(status));

  // The child shared this file's position and left it at the end of its output.
  std::rewind(output.get());
  Samples numbers;
  for (double number = 0; std::fscanf(output.get(), "%lf", &number) == 1;) numbers.push_back(number);
  return numbers;
}

Samples RunBareLoop(engine::Vec2i size, int frames) {
  return RunProgram("ribbonroom-bare-loop",
                    {std::to_string(size.x), std::to_string(size.y), std::to_string(frames)});
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace bench
