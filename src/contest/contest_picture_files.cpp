#include "contest/contest_picture_files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/prelude.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace ribbon {
namespace {

namespace fs = std::filesystem;

struct PictureFile {
  fs::path path;
  fs::file_time_type writeTime;
  std::uintmax_t size = 0;
};

// Newest first; a file that goes while it is listed is left out.
std::vector<PictureFile> NewestFirst(const std::string& folder) {
  std::vector<PictureFile> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code statError;
    if (!entry->is_regular_file(statError)) continue;
    PictureFile file{entry->path(), entry->last_write_time(statError), entry->file_size(statError)};
    if (!statError) files.push_back(std::move(file));
  }
  std::ranges::sort(files, [](const PictureFile& a, const PictureFile& b) {
    return a.writeTime != b.writeTime ? a.writeTime > b.writeTime : a.path < b.path;
  });
  return files;
}

}  // namespace

void ContestPictureFiles::Trim(const std::string& folder, std::uint64_t mostBytes) {
  const std::vector<PictureFile> files = NewestFirst(folder);
  std::uint64_t kept = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    kept += files[i].size;
    if (i == 0 || kept <= mostBytes) continue;
    RunLogged([&] { RemoveFile(files[i].path); });
  }
}

}  // namespace ribbon
