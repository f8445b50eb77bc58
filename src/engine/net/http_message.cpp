/*
 * Looks a response header up by name; of several with one name, the first wins.
 */
#include "engine/net/http_message.h"

#include "engine/base/strings.h"

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (ToLower(key) == ToLower(name)) return value;
  }
  return std::nullopt;
}

}  // namespace engine
