/*
 * Copies the neighbours of a list node, walking away from it to one side.
 */
#pragma once

#include <iterator>
#include <list>

#include "core/prelude.h"
#include "core/types/sides_enum.h"
#include "engine/base/errors.h"

namespace ribbon {

class SlicerLinkedList {
 public:
  // Up to `count` neighbours of a node on one side, nearest first; at least one, if there is any.
  template <class T>
  static std::list<T> GetPartLinkedList(const std::list<T>& list,
                                        typename std::list<T>::const_iterator nodeLinkedList,
                                        SidesEnum sidesEnum, int count) {
    if (nodeLinkedList == list.end()) throw NullReferenceError("there is no node to start from");
    switch (sidesEnum) {
      case SidesEnum::RightSide: return FindElementsLeft(std::next(nodeLinkedList), list.end(), count);
      case SidesEnum::LeftSide:
        // A reverse iterator refers to the element before its base, so the node itself is left out
        // without the `std::next` that the right side needs.
        return FindElementsLeft(std::make_reverse_iterator(nodeLinkedList), list.rend(), count);
      default: throw OutOfRangeError("side");
    }
  }

 private:
  template <class Iterator>
  static std::list<std::iter_value_t<Iterator>> FindElementsLeft(Iterator nearest, Iterator end, int count) {
    // Stops at `end`: a count of 5 with 2 neighbours left gives 2, while a count of 0 or less is
    // taken as 1.
    return {nearest, std::ranges::next(nearest, count > 0 ? count : 1, end)};
  }
};

}  // namespace ribbon
