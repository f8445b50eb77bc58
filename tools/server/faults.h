#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

enum class Fault {
  Fail,     // status 500
  Stall,    // no answer until the faults are cleared
  Garbage,  // status 200 with a hotel's login page
  Cut,      // status 200 with the first half of the answer
  Empty,    // status 200 with nothing
};

// Which requests go wrong, and how.
class FaultScript {
 public:
  static constexpr int kAlways = -1;

  // The next `times` requests whose path begins with the prefix. A later rule comes before an earlier one.
  void Add(std::string pathPrefix, Fault fault, int times);
  // Any other request, by chance. A path's n-th request meets the same fate for the same seed, however the
  // requests of different paths interleave.
  void Randomize(std::uint64_t seed, double chance);

  std::optional<Fault> Next(const std::string& path, int earlierRequestsOfPath);

 private:
  struct Rule {
    std::string pathPrefix;
    Fault fault;
    int timesLeft;
  };

  std::vector<Rule> _rules;
  std::uint64_t _seed = 0;
  double _chance = 0;
};

}  // namespace server
