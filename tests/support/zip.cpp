/*
 * Builds a zip archive in a temporary folder through libzip and returns its bytes.
 */
#include "support/zip.h"

#include <zip.h>

#include "engine/base/files.h"
#include "support/temp_folder.h"

namespace support {

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const TempFolder folder;
  const std::string path = folder.PathOf("archive.zip");
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // libzip neither copies nor frees these bytes and reads them in zip_close, so `entries` must
    // stay unchanged until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);
  return engine::ReadFile(path);
}

}  // namespace support
