#pragma once

#include <string>
#include <string_view>

namespace ribbon {

class EncodingService {
 public:
  // Of bytes or of UTF-8 text, as 32 lower-case hexadecimal digits.
  static std::string GetMD5Hash(std::string_view bytes);
};

}  // namespace ribbon
