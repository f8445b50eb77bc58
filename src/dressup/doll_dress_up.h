#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

struct DollDressUpDependencies {
  // The backgrounds that the photo screen offers.
  std::vector<std::string> backGrounds;
};

// The doll that is dressed.
class DollDressUp : public Doll {
 public:
  DollDressUpDependencies dependencies;
};

}  // namespace ribbon
