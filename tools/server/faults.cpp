/*
 * Picks the fault, if any, that a request meets: rules are tried first, newest first, and a seeded
 * draw settles what they leave.
 */
#include "server/faults.h"

#include <random>

namespace server {

void FaultScript::Add(std::string pathPrefix, Fault fault, int times) {
  _rules.insert(_rules.begin(), {std::move(pathPrefix), fault, times});
}

void FaultScript::Randomize(std::uint64_t seed, double chance) {
  _seed = seed;
  _chance = chance;
}

std::optional<Fault> FaultScript::Next(const std::string& path, int earlierRequestsOfPath) {
  for (Rule& rule : _rules) {
    if (rule.timesLeft == 0 || !path.starts_with(rule.pathPrefix)) continue;
    // A rule used up stays at 0 and is passed over, so an older one for that path applies again.
    if (rule.timesLeft != kAlways) --rule.timesLeft;
    return rule.fault;
  }
  // The generator is built anew on each call, because one kept between calls would make a draw
  // depend on the requests before it.
  std::seed_seq seeds{_seed, std::uint64_t(std::hash<std::string>()(path)),
                      std::uint64_t(earlierRequestsOfPath)};
  std::mt19937 random(seeds);
  if (!std::bernoulli_distribution(_chance)(random)) return std::nullopt;
  constexpr Fault kFaults[] = {Fault::Fail, Fault::Stall, Fault::Garbage, Fault::Cut, Fault::Empty};
  return kFaults[random() % std::size(kFaults)];
}

}  // namespace server
