/*
 * Reads, writes, lists and compares files for the packer. Mirror brings a folder in line with
 * entries held in memory: it removes what is no longer wanted, then writes only what differs,
 * through WriteAtomically. Listings come out in a fixed order, and failures to read or write a
 * file are thrown as ContentError with its path.
 */
#include "packer/base/files.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "packer/base/problems.h"

namespace packer {
namespace fs = std::filesystem;
namespace {

template <typename Wanted>
std::vector<Path> List(const Path& folder, Wanted wanted) {
  std::vector<Path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (wanted(entry)) found.push_back(entry.path());
  }
  // The system lists a folder in no particular order.
  std::ranges::sort(found);
  return found;
}

// Inner folders go first, so a folder that held only empty ones is removed as well. The outermost
// folder itself stays.
void RemoveEmptyFolders(const Path& folder) {
  for (const Path& inner : FoldersIn(folder)) {
    RemoveEmptyFolders(inner);
    if (fs::is_empty(inner)) fs::remove(inner);
  }
}

}  // namespace

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file, "the file is missing or unreadable");
  std::string bytes(fs::file_size(file), '\0');
  if (!in.read(bytes.data(), std::ssize(bytes))) throw ContentError(file, "the file cannot be read");
  return bytes;
}

void WriteAtomically(const Path& file, std::string_view bytes) {
  static std::atomic<int> serial = 0;
  fs::create_directories(file.parent_path());
  // The process number and the serial keep writers in different processes and threads apart. In
  // the same folder the rename stays within one file system, and the leading dot hides an
  // unfinished file from FilesBeneath.
  const Path temporary = file.parent_path() / fmt::format(".writing-{}-{}", getpid(), serial++);
  std::ofstream out(temporary, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  out.close();
  // Checked after closing, since the last bytes may fail only when they are flushed.
  if (!out) {
    fs::remove(temporary);
    throw ContentError(file, "the file cannot be written");
  }
  fs::rename(temporary, file);
}

Sources FilesBeneath(const Path& folder) {
  Sources files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      // Forward slashes on every system, so the names match the keys of Entries.
      files[entry.path().lexically_relative(folder).generic_string()] = entry.path();
    }
  }
  return files;
}

std::vector<Path> FoldersIn(const Path& folder) {
  return List(folder, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

std::vector<Path> FilesIn(const Path& folder, std::string_view extension) {
  return List(folder,
              [&](const fs::directory_entry& entry) { return entry.path().extension() == extension; });
}

void Mirror(const Entries& entries, const Path& folder) {
  // Removal comes before writing, so that an old file "a" makes way for "a/b", and an old, emptied
  // folder "a" for a file "a".
  for (const auto& [name, file] : FilesBeneath(folder)) {
    if (!entries.contains(name)) fs::remove(file);
  }
  RemoveEmptyFolders(folder);
  for (const auto& [name, bytes] : entries) {
    const Path file = folder / name;
    // The sizes are compared first, which spares reading a file that must differ.
    const bool current = fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes;
    if (!current) WriteAtomically(file, bytes);
  }
}

std::string Digest(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
  // Half of the 32 bytes of SHA-256, at two digits each, gives 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

std::string LowerCase(std::string text) {
  // tolower is undefined for negative values, which a plain char may hold.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

}  // namespace packer
