#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Keys keep their order, which is part of our formats. To look inside one, include <nlohmann/json.hpp>; it is
// slow to compile, so prefer records (records.h).
using Json = nlohmann::ordered_json;

// The longest text that `ParseJson` takes, so that a download may stop as soon as it passes it.
inline constexpr std::size_t kMaxJsonBytes = std::size_t{8} << 20;

// Safe on hostile text: size and nesting are limited. Throws `FormatError`, naming `source`.
Json ParseJson(std::string_view text, std::string_view source);

}  // namespace engine
