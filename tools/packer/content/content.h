#pragma once

#include "packer/content/doll.h"

namespace packer {

// All of the game's content, packed but not yet zipped or laid out.
struct Content {
  Entries resources;
  std::vector<Bundle> bundles;  // Pets are in the order of their numbers.
  std::vector<Doll> dolls;
  std::set<std::string> translation_keys;

  const Bundle* Find(const std::string& kind, const std::string& name) const;
};

// Packs whatever can be packed, and reports the rest.
Content BuildContent(const Workshop& workshop);

}  // namespace packer
