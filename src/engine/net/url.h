#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  // None unless the text is an absolute address.
  static std::optional<Url> Parse(std::string_view text);

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }

  std::string absolute;  // the whole address, with blanks escaped and "." and ".." resolved
  std::string scheme;    // in lower case
  std::string host;
  std::string path;  // from its first '/', still escaped, without the query
};

// The "file://" address of a path.
std::string FileUrl(const std::string& path);
// Percent-escapes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);
// A header's date ("Sun, 06 Nov 1994 08:49:37 GMT") in milliseconds since 1970-01-01 00:00 UTC.
std::optional<std::int64_t> ParseHttpDate(const std::string& text);

}  // namespace engine
