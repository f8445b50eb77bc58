#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace ribbon {

class DollDressUp;

// Stands the dressed doll, and her pet if she has one, on these nodes. Throws when there is no doll.
DollDressUp& PlaceDollAndPet(Node& dollParent, Node& petParent);

}  // namespace ribbon
