#pragma once

#include <map>
#include <string>

namespace monkey {

// From a seed's process to the one that sums up.
void SaveAims(const std::map<std::string, int>& aims, const std::string& file);

// How far the seeds got: the screens and windows, and what was aimed at in each.
class Reach {
 public:
  // Counts one seed, and describes it in a few words. A seed that crashed has left no file.
  std::string Add(const std::string& aimsFile);
  void Print() const;

 private:
  struct Place {
    int seeds = 0;
    std::map<std::string, int> aims;
  };

  std::map<std::string, Place> _places;
};

}  // namespace monkey
