#pragma once

#include <string>

// The phone's photo gallery. Here it is a folder, with a folder in it for each album.
namespace device::Gallery {

enum class Permission { Denied, Granted };

Permission RequestWritePermission();
bool Contains(const std::string& album, const std::string& fileName);
// Copies a picture into an album. A failure is logged, and answers `Denied`.
Permission SaveImage(const std::string& path, const std::string& album, const std::string& fileName);

}  // namespace device::Gallery
