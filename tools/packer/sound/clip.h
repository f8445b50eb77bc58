#pragma once

#include "packer/base/cache.h"
#include "packer/base/json.h"

namespace packer {

// The WAV file of a recipe. Throws if the result is too loud, too quiet, or would click.
std::string MakeClip(Cache& cache, const Json& recipe);

}  // namespace packer
