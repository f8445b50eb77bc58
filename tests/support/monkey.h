#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace support {

struct MonkeyReport {
  // Empty when the seed has passed.
  std::vector<std::string> failures;
  // How often each "place/control" was aimed at.
  std::map<std::string, int> aims;
};

struct MonkeyOptions {
  std::uint64_t seed = 1;
  int actions = 2000;
  // Prints each action and each line of the game's log.
  bool isVerbose = false;
  // Where a picture of the screen goes when the game is stuck; none when empty.
  std::string pictureFile;
};

// Plays at random from a first start, against a server that fails, stalls and answers garbage. Then the
// server recovers, and the game must still go home, open a doll and take a photo. A seed also fails on an
// error line that the server's faults can't explain.
MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace support
