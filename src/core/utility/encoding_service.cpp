/*
 * Hands the bytes to the engine's MD5 routine and returns its text.
 */
#include "core/utility/encoding_service.h"

#include "core/prelude.h"
#include "engine/base/md5.h"

namespace ribbon {

std::string EncodingService::GetMD5Hash(std::string_view bytes) { return Md5Hex(bytes); }

}  // namespace ribbon
