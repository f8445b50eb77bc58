#pragma once

#include <set>

#include "packer/base/files.h"

namespace packer {

struct PackOptions {
  Path assets;
  Path cache;
  std::string base_url;
  std::string store;  // "PlayMarket", "Amazon" or "IOS"
  bool with_contact_sheets = false;
};

struct Packed {
  Entries shipped;
  Entries server;
  Entries contact_sheets;
  std::set<std::string> problems;  // Each is "<file>: <reason>".
};

// Makes every file of the two content folders, in memory. The same sources always give the same bytes.
Packed Pack(const PackOptions& options);

}  // namespace packer
