#pragma once

#include "packer/content/workshop.h"

namespace packer {

// The folders "pets/<animal>_<number>", by number. Reports numbers that don't run from 1 without a gap.
std::vector<Path> PetFolders(const Workshop& workshop);

// The bundle is named as the game expects: "pet_001" for number 1.
Bundle PackPet(const Workshop& workshop, const Path& folder);

}  // namespace packer
