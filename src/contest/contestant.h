#pragma once

#include <string>

namespace ribbon {

// One entry of the contest.
struct Contestant {
  // 0 where the server does not say.
  int Uid = 0;
  std::string HardwareId;
  std::string PictureURL;
  int Score = 0;
  // Counted from 1.
  int Place = 0;
  bool SpriteLoading = false;
};

}  // namespace ribbon
