#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace support {

// A child process, which is asked to end with this object. What it writes to the descriptor goes to the file.
class Process {
 public:
  Process(std::vector<std::string> command, const std::string& outputFile, int outputDescriptor);
  Process(const Process&) = delete;
  ~Process() { Stop(); }

  // All three give the wait status: 0 after a clean exit.
  int Join();
  int Stop();
  // At once, as a phone ends an app that is swiped away: nothing is saved on the way out.
  int Kill();

 private:
  pid_t _id = 0;
  int _status = 0;
};

// For what another process does: polls in real time, and gives up after two minutes.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

}  // namespace support
