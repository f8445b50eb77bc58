/*
 * Saves a photo as a JPG under a name not yet in use. SavePhoto writes the file to the data folder
 * first, then hands its path to the gallery, whose permission answer decides the result. A refusal
 * there leaves the file in the data folder.
 */
#include "contest/photo/photo_album.h"

#include <fmt/core.h>

#include "device/device.h"
#include "device/gallery.h"
#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace ribbon {

namespace {

constexpr std::size_t kLongestName = 120;

std::string SafeName(std::string_view name) {
  // Counted in bytes. If a three-byte letter starts at byte 119, the cut moves back from 120 to
  // 119 and drops the whole letter.
  std::size_t length = std::min(name.size(), kLongestName);
  // Never in the middle of a UTF-8 letter.
  while (length > 0 && length < name.size() && (name[length] & 0xC0) == 0x80) --length;
  std::string safe(name.substr(0, length));
  for (char& c : safe) {
    // Without the cast, bytes of non-Latin letters could be negative where char is signed, and
    // would be replaced as control characters.
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f' || c == '/' || c == '\\') c = '_';
  }
  return safe;
}

std::string FreeFileName(std::string_view dollName) {
  const DateTime now = DateTime::LocalNow();
  // The time is read once, so only the copy number changes between tries.
  for (int copy = 1;; ++copy) {
    const std::string name = PhotoFileName(dollName, now, copy);
    if (!FileExists(JoinPath(device::DataFolder(), name)) &&
        !device::Gallery::Contains(device::ProductName(), name))
      return name;
  }
}

}  // namespace

std::string PhotoFileName(std::string_view dollName, DateTime time, int copy) {
  return fmt::format("{0} {1}{2}.jpg", SafeName(dollName), ReplaceAll(time.ToString(), ":", ""),
                     copy > 1 ? fmt::format(" ({})", copy) : "");
}

bool SavePhoto(const Texture& photo, std::string_view dollName) {
  const std::string name = FreeFileName(dollName);
  const std::string path = JoinPath(device::DataFolder(), name);
  try {
    WriteFile(path, photo.EncodeJpg());
  } catch (const IoError& error) {
    LogError(Describe(error));
    return false;
  }
  const device::Gallery::Permission answer = device::Gallery::SaveImage(path, device::ProductName(), name);
  Log(fmt::format("permition Native Gallery {0}", EnumName(answer)));
  return answer == device::Gallery::Permission::Granted;
}

}  // namespace ribbon
