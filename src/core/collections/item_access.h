#pragma once

namespace ribbon {

// An item of a list, whether the list holds it or a pointer to it.
template <class T>
const auto& Pointee(const T& item) {
  if constexpr (requires { *item; }) {
    return *item;
  } else {
    return item;
  }
}

}  // namespace ribbon
