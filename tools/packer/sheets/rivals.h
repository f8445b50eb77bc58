#pragma once

#include "packer/content/content.h"

namespace packer {

// The pictures that the local server enters in every contest: "rivals/1.png" and so on.
Entries RivalPictures(const Content& content);

}  // namespace packer
