#pragma once

#include <cstdint>
#include <string>

namespace ribbon {

// The pictures that a contest server keeps on other hosts are named by their whole address. A server that
// signs its addresses anew in every answer, as many do, adds a file at every fetch, so their folder is kept
// under a size: the pictures written longest ago go first.
class ContestPictureFiles {
 public:
  // Some hundred of the players' pictures: a leader board and many pairs to vote on.
  static constexpr std::uint64_t kMostBytes = 32 << 20;

  // Removes the oldest files of the folder until the others take no more than `mostBytes`. The newest stays
  // whatever its size, since it has just been fetched to be shown.
  static void Trim(const std::string& folder, std::uint64_t mostBytes = kMostBytes);
};

}  // namespace ribbon
