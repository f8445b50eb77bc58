#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/collections/item_access.h"
#include "core/prelude.h"
#include "engine/base/errors.h"

namespace ribbon {

template <class Id>
struct IHaveID {
  virtual ~IHaveID() = default;
  virtual Id ID() const = 0;
};

using IItemHaveID = IHaveID<int>;

class QuickSort {
 public:
  // Orders a range, both ends included, by ascending `ID()`; by default the whole list. The items may be
  // pointers.
  template <class T>
  static void Sort(std::vector<T>& items, int leftIndex = -1, int rightIndex = -1) {
    if (leftIndex == -1 && rightIndex == -1) {
      leftIndex = 0;
      rightIndex = static_cast<int>(items.size()) - 1;
    }
    if (leftIndex < 0 || std::cmp_greater_equal(rightIndex, items.size()))
      throw OutOfRangeError("the range leaves the list");
    if (leftIndex >= rightIndex) return;
    std::ranges::sort(items.begin() + leftIndex, items.begin() + rightIndex + 1, {},
                      [](const T& item) { return Pointee(item).ID(); });
  }
};

}  // namespace ribbon
