/*
 * Carries what a seed aimed at from its process to the parent as a JSON file, and adds these
 * counts up by place and control.
 */
#include "monkey/reach.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/files.h"

namespace monkey {

void SaveAims(const std::map<std::string, int>& aims, const std::string& file) {
  engine::WriteFile(file, nlohmann::json(aims).dump());
}

std::string Reach::Add(const std::string& aimsFile) {
  if (!engine::FileExists(aimsFile)) return "no report";
  const auto aims = nlohmann::json::parse(engine::ReadFile(aimsFile)).get<std::map<std::string, int>>();
  std::set<std::string> seen;
  for (const auto& [target, times] : aims) {
    // "Shop/Buy" counts as control "Buy" in place "Shop". Without a slash, the whole target serves
    // as both, because npos + 1 is 0.
    const std::size_t slash = target.find('/');
    const std::string place = target.substr(0, slash);
    _places[place].aims[target.substr(slash + 1)] += times;
    // A place counts a seed once, however many of its controls were aimed at.
    if (seen.insert(place).second) ++_places[place].seeds;
  }
  return fmt::format("{} controls on {} screens and windows", aims.size(), seen.size());
}

void Reach::Print() const {
  for (const auto& [name, place] : _places) {
    fmt::print("{}, reached by {} seeds:", name, place.seeds);
    for (const auto& [control, times] : place.aims) fmt::print(" {} {}", control, times);
    fmt::print("\n");
  }
}

}  // namespace monkey
