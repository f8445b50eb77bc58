/*
 * Keeps a folder of downloaded pictures under a size limit and moves in pictures that lie at their
 * former location. Trim lists the whole tree, deletes the files past the limit and then clears out
 * empty folders. TakeInFormerFile works on one address and gives up quietly, or with a log line,
 * when the move is not possible.
 */
#include "contest/contest_picture_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "core/saved/local_path_storage.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/picture_files.h"

namespace ribbon {
namespace {

namespace fs = std::filesystem;

struct PictureFile {
  fs::path path;
  fs::file_time_type writeTime;
  std::uintmax_t size = 0;
};

struct Listing {
  // Newest first.
  std::vector<PictureFile> files;
  std::vector<fs::path> folders;
};

// A file or a folder that goes while it is listed is left out. Links are not followed into other folders.
Listing List(const std::string& folder) {
  Listing listing;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    std::error_code statError;
    if (entry->is_directory(statError) && !entry->is_symlink(statError)) {
      listing.folders.push_back(entry->path());
      continue;
    }
    if (!entry->is_regular_file(statError)) continue;
    PictureFile file{entry->path(), entry->last_write_time(statError), entry->file_size(statError)};
    if (!statError) listing.files.push_back(std::move(file));
  }
  // Equal write times fall back to the path, so the order, and with it the choice of files to
  // delete, does not depend on the listing.
  std::ranges::sort(listing.files, [](const PictureFile& a, const PictureFile& b) {
    return a.writeTime != b.writeTime ? a.writeTime > b.writeTime : a.path < b.path;
  });
  return listing;
}

// Deepest first, so that a folder that held only empty ones goes as well. One that is not empty stays.
void RemoveEmpty(std::vector<fs::path> folders) {
  // A folder's path sorts before the paths inside it, so the descending order puts "a/b" ahead of
  // "a".
  std::ranges::sort(folders, std::greater{});
  for (const fs::path& folder : folders) {
    std::error_code error;
    if (fs::is_empty(folder, error) && !error) fs::remove(folder, error);
  }
}

bool IsWholePicture(const std::string& path) {
  try {
    PictureSize(ReadFile(path), path);
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

void ContestPictureFiles::Trim(const std::string& folder, std::uint64_t mostBytes) {
  const Listing listing = List(folder);
  std::uint64_t kept = 0;
  for (std::size_t i = 0; i < listing.files.size(); ++i) {
    // Deleted files stay in the sum, so once it passes the limit every older file goes. With a
    // limit of 32 and sizes 10, 20, 5 and 1, the sums are 10, 30, 35 and 36: the last two go,
    // though the 1 alone would fit.
    kept += listing.files[i].size;
    if (i == 0 || kept <= mostBytes) continue;
    RunLogged([&] { RemoveFile(listing.files[i].path); });
  }
  RemoveEmpty(listing.folders);
}

void ContestPictureFiles::TakeInFormerFile(const std::string& url) {
  const std::optional<std::string> former = LocalPathStorage::GetFormerContestImageLocationFromUrl(url);
  const std::string present = LocalPathStorage::GetContestImageCashLocationFromUrl(url);
  // The file is read only after the cheaper checks pass. A picture already at the present location
  // is kept, since a rename could replace it.
  if (!former || !FileExists(*former) || FileExists(present) || !IsWholePicture(*former)) return;
  std::error_code error;
  fs::create_directories(fs::path(present).parent_path(), error);
  if (!error) fs::rename(*former, present, error);
  if (error) Log("The picture " + *former + " stays where it is: " + error.message());
}

}  // namespace ribbon
