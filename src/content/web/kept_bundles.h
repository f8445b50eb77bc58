#pragma once

#include <cstdint>
#include <functional>

#include "content/web/web_types.h"

namespace ribbon {

// The downloaded bundles on the device. One is known by the file name in its address, so it is still found
// after the content server has moved.
class KeptBundles {
 public:
  // Throws when a body is of no use. It runs aside, so it may touch nothing but the body.
  using BodyCheck = std::function<void(const std::string& body)>;

  // Opens a download and keeps it in place of the earlier one, while the frames go on: all but the building
  // of its templates runs aside, the write included. Fails, and keeps nothing, when it is not a whole bundle,
  // fails the check or a checksum other than 0, or holds an asset that does not load.
  static Task<std::shared_ptr<Bundle>> Admit(std::string url, std::shared_ptr<const std::string> bytes,
                                             std::uint32_t version, std::uint32_t crc, BodyCheck check = {});
  // Null when none is kept, or when it cannot be read now. Only a damaged one is removed.
  static Task<std::shared_ptr<Bundle>> Open(std::string url, std::uint32_t version = 0);
  // Reads only the table of contents, and removes the file as `Open` does.
  static bool Has(const std::string& url);
  // Removes the one kept for the address, whose content has failed in play.
  static void Forget(const std::string& url);

  static std::string PathOf(const std::string& url, std::uint32_t version = 0);
};

}  // namespace ribbon
