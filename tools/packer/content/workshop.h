#pragma once

#include "packer/base/cache.h"
#include "packer/base/problems.h"

namespace packer {

// What every stage of one run works with.
struct Workshop {
  Path assets;
  Cache& cache;
  Problems& problems;
};

enum class Delivery { kShipped, kServer };

struct Bundle {
  std::string kind;  // Its folder on the server: "textures", "pets", "dollsdressup", ...
  std::string name;
  Delivery delivery = Delivery::kShipped;
  Path source;
  Entries entries;
  std::string version;  // Known once it is zipped.
};

}  // namespace packer
