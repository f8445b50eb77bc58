#pragma once

#include <random>

#include "packer/content/doll.h"
#include "packer/sheets/puppet.h"

namespace packer {

using Outfit = std::map<const Category*, const Item*>;

Outfit StartingOutfit(const Doll& doll);
// The starting outfit after a dozen changes. The doll must have categories.
Outfit RandomOutfit(const Doll& doll, std::mt19937& random);
// Takes off whatever the category conflicts with.
void PutOn(Outfit& outfit, const Category& category, const Item& item);
Pose Wearing(const Doll& doll, const Outfit& outfit);

}  // namespace packer
