#pragma once

#include "packer/content/content.h"

namespace packer {

// PNG files for judging the art by eye. They are drawn from the packed entries, and so show what the game
// will.
Entries ContactSheets(const Content& content);

}  // namespace packer
