#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/data/fields.h"

namespace ribbon {

// The numbers of the pets won in contests, in the order in which they were won.
struct UnlockedContestItems {
  std::vector<int> unlockedItems;

  void DeclareFields(Fields& fields) { fields("unlockedItems", unlockedItems); }
};

}  // namespace ribbon
