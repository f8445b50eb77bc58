#pragma once

#include "packer/content/content.h"

namespace packer {

// The documents and pictures that the content server hands out. The bundles must have their versions.
// `base_url` ends with a slash.
Entries MakeDocuments(const Workshop& workshop, const Content& content, const std::string& base_url);

}  // namespace packer
