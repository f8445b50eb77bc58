#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "core/collections/item_access.h"
#include "core/collections/random_utility.h"

namespace ribbon {

struct IHaveWeight {
  virtual ~IHaveWeight() = default;
  // Zero or more.
  virtual double Weight() const = 0;
};

// A list that draws its items in proportion to their weights. T has a `Weight()`, or points to something that
// has.
template <class T>
class WeightedRandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  explicit WeightedRandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  double Weight() const { return TotalOf(*this); }

  std::mt19937_64& RandomProvider() {
    if (!randomProvider) randomProvider.emplace(Random::NextSeed());
    return *randomProvider;
  }

  // An empty T when there is no item.
  T GetRandom() { return Pick(*this); }

  template <class Filter>
  T GetRandom(Filter filter) {
    std::vector<T> matches;
    std::ranges::copy_if(*this, std::back_inserter(matches), filter);
    return Pick(matches);
  }

  // Every item once; the heavier tend to come earlier.
  std::vector<T> GetShuffledList() {
    std::vector<T> order = *this;
    double remaining = Weight();
    if (remaining <= 0) {
      RandomUtility::ShuffleList(order);
      return order;
    }
    for (std::span<T> rest(order); rest.size() > 1; rest = rest.subspan(1)) {
      std::swap(rest.front(), rest[Spin(rest, remaining)]);
      remaining -= Pointee(rest.front()).Weight();
    }
    return order;
  }

 private:
  static double TotalOf(std::span<const T> items) {
    double total = 0;
    for (const T& item : items) total += Pointee(item).Weight();
    return total;
  }

  T Pick(std::span<const T> items) {
    if (items.empty()) return T{};
    return items[items.size() == 1 ? 0 : Spin(items, TotalOf(items))];
  }

  // The roulette. A draw on the boundary between two items goes to the earlier one.
  std::size_t Spin(std::span<const T> items, double total) {
    double draw = total * std::uniform_real_distribution<double>()(RandomProvider());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const double weight = Pointee(items[i]).Weight();
      if (draw <= weight) return i;
      draw -= weight;
    }
    return items.size() - 1;
  }

  std::optional<std::mt19937_64> randomProvider;
};

}  // namespace ribbon
