#pragma once

#include "packer/content/doll.h"

namespace packer {

// Her three bundles: main menu, skin care and dress-up.
std::vector<Bundle> PackDoll(const Workshop& workshop, const Doll& doll);

}  // namespace packer
