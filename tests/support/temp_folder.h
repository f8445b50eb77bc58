#pragma once

#include <string>
#include <string_view>

namespace support {

// A new empty folder, removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view name) const { return _path + "/" + std::string(name); }

 private:
  std::string _path;
};

}  // namespace support
