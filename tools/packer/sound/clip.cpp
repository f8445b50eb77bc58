#include "packer/sound/clip.h"

namespace packer {

std::string MakeClip(Cache&, const Json&) { throw std::runtime_error("sound recipes cannot be played yet"); }

}  // namespace packer
