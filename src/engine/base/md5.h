#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of some bytes, as 32 lower-case hexadecimal digits. Throws `InvalidOperationError` where the
// system's cryptography library offers no MD5.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
