/*
 * Keeps each picture as a file in its album's folder under the gallery folder. Having a gallery
 * folder is what counts as permission, and the public functions check it before they build a path
 * from it.
 */
#include "device/gallery.h"

#include "device/device.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace device::Gallery {
namespace {

std::string PathOf(const std::string& album, const std::string& fileName) {
  return engine::JoinPath(engine::JoinPath(CurrentOptions().galleryFolder, album), fileName);
}

}  // namespace

Permission RequestWritePermission() {
  return CurrentOptions().galleryFolder.empty() ? Permission::Denied : Permission::Granted;
}

bool Contains(const std::string& album, const std::string& fileName) {
  return RequestWritePermission() == Permission::Granted && engine::FileExists(PathOf(album, fileName));
}

Permission SaveImage(const std::string& path, const std::string& album, const std::string& fileName) {
  if (RequestWritePermission() == Permission::Denied) return Permission::Denied;
  try {
    engine::WriteFile(PathOf(album, fileName), engine::ReadFile(path));
    return Permission::Granted;
  } catch (const engine::IoError& error) {
    engine::LogError(engine::Describe(error));
    // To the caller this looks the same as having no gallery folder. Errors other than IoError
    // pass through.
    return Permission::Denied;
  }
}

}  // namespace device::Gallery
