#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

// The bytes of a zip archive with these entries, each a name and its content.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace support
