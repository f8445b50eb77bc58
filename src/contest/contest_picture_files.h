#pragma once

#include <cstdint>
#include <string>

namespace ribbon {

// The contest's pictures are kept in one folder under a size. A server that signs its addresses anew in every
// answer, as many do, adds a file at every fetch, so the pictures written longest ago go first.
class ContestPictureFiles {
 public:
  // Some hundred of the players' pictures: a leader board and many pairs to vote on.
  static constexpr std::uint64_t kMostBytes = 32 << 20;

  // Removes the oldest files of the folder and of its folders until the others take no more than
  // `mostBytes`. The newest stays whatever its size, since it has just been fetched to be shown. A folder
  // left empty goes too: a server may sign the folder of a picture rather than its name.
  static void Trim(const std::string& folder, std::uint64_t mostBytes = kMostBytes);

  // Earlier versions kept the pictures of the contest's own folder directly in the data folder, among the
  // player's other files, where no trim may look. One whose address is asked for again moves into the
  // pictures' folder, to be found there without a download and trimmed with the others. Only a whole PNG or
  // JPG file moves, since the data folder holds much else; a failure to move it leaves it, and the picture is
  // fetched. Throws `ArgumentError` for an address that has no place among the pictures.
  static void TakeInFormerFile(const std::string& url);
};

}  // namespace ribbon
