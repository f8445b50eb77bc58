#include "core/utility/encoding_service.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <array>

#include "core/prelude.h"
#include "engine/base/errors.h"

namespace ribbon {

std::string EncodingService::GetMD5Hash(std::string_view bytes) {
  std::array<unsigned char, 16> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw InvalidOperationError("this system offers no MD5");
  }
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace ribbon
