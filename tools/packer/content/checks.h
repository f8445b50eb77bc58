#pragma once

#include "packer/content/content.h"

namespace packer {

// Reports what the game would look for in play and not find.
void CheckContent(const Workshop& workshop, const Content& content);

}  // namespace packer
