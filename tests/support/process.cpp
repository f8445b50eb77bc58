/*
 * Starts a program with one descriptor redirected to a file, and reaps it once. Stop and Kill send
 * their signal and then go through Join, which keeps the wait status for later calls. Eventually
 * polls for effects that show up outside this process.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/base/errors.h"

namespace support {

Process::Process(std::vector<std::string> command, const std::string& outputFile, int outputDescriptor) {
  // These pointers lead into the words of `command`, which the constructor owns as a by-value
  // parameter, and the list must end in a null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, outputDescriptor, outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw engine::IoError("cannot start " + command[0]);
}

int Process::Join() {
  // Zeroing the id makes a second Join, or the destructor's Stop, return the stored status without
  // touching a pid that the system may have given to another process.
  if (_id) waitpid(std::exchange(_id, 0), &_status, 0);
  return _status;
}

int Process::Stop() {
  if (_id) kill(_id, SIGTERM);
  return Join();
}

int Process::Kill() {
  if (_id) kill(_id, SIGKILL);
  return Join();
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(300ms);
  }
  return true;
}

}  // namespace support
