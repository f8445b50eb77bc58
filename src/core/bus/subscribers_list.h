#pragma once

#include <algorithm>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ref.h"

namespace ribbon {

// The subscribers of one event interface, in delivery order.
template <class T>
class SubscribersList {
 public:
  // A raise is under way.
  bool Executing = false;
  // An entry that tests false is a placeholder, or a subscriber that has been destroyed.
  std::vector<Ref<T>> List;

  void Add(T& subscriber) { List.emplace_back(&subscriber); }

  // The earliest entry only.
  void Remove(T& subscriber) {
    const auto entry = std::ranges::find(List, &subscriber, &Ref<T>::get);
    if (entry == List.end()) return;
    if (Executing) {
      *entry = nullptr;
    } else {
      List.erase(entry);
    }
  }

  void Cleanup() {
    std::erase_if(List, [](const Ref<T>& entry) { return !entry; });
  }
};

}  // namespace ribbon
