#pragma once

#include "packer/content/content.h"

namespace packer {

// Reports what is amiss between a doll's settings and the rest of the content.
void CheckDoll(const Workshop& workshop, const Content& content, const Doll& doll);

}  // namespace packer
