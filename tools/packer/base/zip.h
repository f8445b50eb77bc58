#pragma once

#include "packer/base/files.h"

namespace packer {

// A zip archive whose bytes depend on nothing but the entries.
std::string Zip(const Entries& entries);

}  // namespace packer
