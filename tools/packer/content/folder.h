#pragma once

#include "packer/base/json.h"
#include "packer/content/workshop.h"

namespace packer {

// Turns source files into packed entries, by their endings. `values` fill the placeholders of templates and
// data assets; without values these stay as they stand. A file that fails is reported and left out.
Entries PackFolder(const Workshop& workshop, const Sources& sources, const Json& values = {});

// The "delivery" of a doll.json, pet.json or bundle.json.
Delivery DeliveryOf(const Json& settings);

// Whether `entries` has that entry, whatever the case of its name.
const std::string* FindEntry(const Entries& entries, const std::string& name);

// Gives the template `from`, if there is one, the name `to`.
void RenameTemplate(Entries& entries, const std::string& from, const std::string& to);

}  // namespace packer
