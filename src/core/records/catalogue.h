#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/data/fields.h"

namespace ribbon {

// The resource "catalogue", which the packer writes: what ships with the game, in the order shown.
struct Catalogue {
  std::vector<std::string> dolls;
  std::vector<std::string> pets;

  void DeclareFields(Fields& fields) {
    fields("dolls", dolls);
    fields("pets", pets);
  }
};

}  // namespace ribbon
