#pragma once

#include "packer/content/doll.h"

namespace packer {

// Adds the five data assets that tell the dress-up screens how her categories behave.
void AddWardrobeRecords(Entries& entries, const Doll& doll);

// Adds the atlas `preview`, with a thumbnail of each of her items.
void AddPreviews(Entries& entries, Cache& cache, const Doll& doll);

}  // namespace packer
