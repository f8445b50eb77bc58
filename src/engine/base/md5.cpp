/*
 * Hashes bytes with OpenSSL and spells the 16-byte digest as 32 lowercase hex digits. Throws when
 * the library refuses MD5, as some setups do.
 */
#include "engine/base/md5.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <array>

#include "engine/base/errors.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw InvalidOperationError("this system offers no MD5");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
