/*
 * Shuffles a vector in place, from the back to the front.
 */
#pragma once

#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/random.h"

namespace ribbon {

class RandomUtility {
 public:
  // Every order is equally likely.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    // An item may swap with itself; without that, the orders would not be equally likely.
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
  }
};

}  // namespace ribbon
