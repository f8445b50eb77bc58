#pragma once

#include <cstdint>

#include "content/web/web_types.h"

namespace ribbon {

// What `KeptBundles::Admit` throws for a whole and undamaged bundle whose content play cannot use: an asset
// that does not load, as with a component that this version does not know, or one that the check lacks.
struct RefusedBundle : FormatError {
  using FormatError::FormatError;
};

// The downloaded bundles on the device. One is known by the file name in its address, so it is still found
// after the content server has moved. One whose file cannot be written serves from memory for the rest of the
// run.
class KeptBundles {
 public:
  // Opens a download and keeps it in place of the earlier one, while the frames go on: all but the building
  // of its templates and the check runs aside, the write included. Fails, and keeps nothing, when it is not a
  // whole bundle or fails a checksum other than 0 (`FormatError`), or when an asset of it does not load or it
  // fails the check (`RefusedBundle`). A passing fault of the device is never a refusal: a read of the game's
  // own files that fails, or of the archive that memory runs short for, is an `IoError`.
  static Task<std::shared_ptr<Bundle>> Admit(std::string url, std::shared_ptr<const std::string> bytes,
                                             std::uint32_t version, std::uint32_t crc,
                                             BundleCheck check = {});
  // Null when none is kept, or when it cannot be read now. Only a damaged one is removed.
  static Task<std::shared_ptr<Bundle>> Open(std::string url, std::uint32_t version = 0);
  // Reads only the table of contents, and removes the file as `Open` does.
  static bool Has(const std::string& url);
  // Removes the one kept for the address, whose content has failed in play.
  static void Forget(const std::string& url);

  static std::string PathOf(const std::string& url, std::uint32_t version = 0);
};

}  // namespace ribbon
