#pragma once

#include <map>
#include <type_traits>
#include <vector>

namespace packer {

// Computes each key once. (Debian 12's std::stable_sort also sets off a deprecation warning under clang.)
template <typename T, typename KeyOf>
void StableSortBy(std::vector<T>& values, KeyOf key_of) {
  std::multimap<std::invoke_result_t<KeyOf, const T&>, T> sorted;
  for (T& value : values) sorted.emplace(key_of(value), std::move(value));
  values.clear();
  for (auto& [key, value] : sorted) values.push_back(std::move(value));
}

}  // namespace packer
