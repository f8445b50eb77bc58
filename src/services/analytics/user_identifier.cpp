/*
 * Yields the player's id from the first source that has one: the member, the saved preferences, or
 * a new digest of the device id, which is then saved. A saved id therefore stays in use even if
 * the device id changes.
 */
#include "services/analytics/user_identifier.h"

#include "core/utility/encoding_service.h"
#include "device/device.h"
#include "device/preferences.h"
#include "services/analytics/ltv_network.h"

namespace ribbon::ltv {

std::string IdentifierByUniqueDevice::Identifier() {
  device::Preferences& preferences = device::Preferences::Current();
  if (_cachedIdentifier.empty())
    _cachedIdentifier = preferences.GetString(PathStorage::IDENTIFIER_IN_PLAYER_PREFS_KEY);
  if (_cachedIdentifier.empty()) {
    _cachedIdentifier = MD5Utility::CreateMD5(device::DeviceId());
    preferences.SetString(PathStorage::IDENTIFIER_IN_PLAYER_PREFS_KEY, _cachedIdentifier);
    preferences.Save();
  }
  return _cachedIdentifier;
}

std::string MD5Utility::CreateMD5(std::string_view text) {
  return EncodingService::GetMD5Hash(ToAscii(text));
}

}  // namespace ribbon::ltv
