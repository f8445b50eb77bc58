/*
 * Creates a uniquely named folder in the system's temporary directory; mkdtemp writes the final
 * name into `_path` itself. Removal ignores errors, so the destructor does not throw for them.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/errors.h"

namespace support {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "ribbonroom-XXXXXX") {
  if (!mkdtemp(_path.data())) throw engine::IoError("cannot create " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
