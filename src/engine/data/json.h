#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Keys keep their order, which is part of our formats. To look inside one, include <nlohmann/json.hpp>; it is
// slow to compile, so prefer records (records.h).
using Json = nlohmann::ordered_json;

// Safe on hostile text: size and nesting are limited. Throws `FormatError`, naming `source`.
Json ParseJson(std::string_view text, std::string_view source);

}  // namespace engine
