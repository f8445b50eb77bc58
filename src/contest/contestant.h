#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/data/fields.h"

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

  void DeclareFields(Fields& fields);
};

// What the two cache files hold.
struct ContenstantsList {
  std::vector<Contestant> contenstants;

  void DeclareFields(Fields& fields);
};

struct ContestantLike {
  bool Like = true;
  std::string HardwareId;
};

}  // namespace ribbon
