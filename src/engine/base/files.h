#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/errors.h"

// Paths are plain strings, and so are bytes.
namespace engine {

// With exactly one '/' between the two. `name` is trusted: it may lead out of the folder.
std::string JoinPath(std::string_view folder, std::string_view name);

bool FileExists(const std::string& path);
// When the file was last written, in milliseconds since 1970-01-01 00:00 UTC; none when there is no such
// file.
std::optional<std::int64_t> FileWriteTime(const std::string& path);

// All of the following throw `IoError`, naming the file.
std::string ReadFile(const std::string& path);
// Reads a file piece by piece, where only some of it is wanted.
class FileReader {
 public:
  explicit FileReader(std::string path);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  const std::string& Path() const { return _path; }
  std::uint64_t Size() const { return _size; }
  // Up to `length` bytes from `offset`; fewer only at the end of the file.
  std::string Read(std::uint64_t offset, std::size_t length) const;

 private:
  std::string _path;
  int _file;
  std::uint64_t _size = 0;
};
// Makes the folders, writes under a temporary name, flushes, renames and flushes the folder: whatever fails,
// the file is wholly old or wholly new, and once it returns a power cut keeps the new one.
void WriteFile(const std::string& path, std::string_view bytes);
// What `WriteFile` throws when only the flush of the folder failed: the new file is in place and whole, yet a
// power cut may still undo its rename.
struct FolderNotFlushed : IoError {
  using IoError::IoError;
};
// Removes the temporary files of `WriteFile`s that an earlier run left unfinished, in the folder and below.
void RemoveUnfinishedWrites(const std::string& folder);
// False when there was no such file.
bool RemoveFile(const std::string& path);
// Renames a damaged file to "<path>.damaged" (then ".damaged2" and so on), and returns the new path.
std::string MoveFileAside(const std::string& path);
// With its missing parents.
void CreateFolder(const std::string& path);

// For tests: asked before each step of every `WriteFile` of this run; true makes that step fail.
void SetWriteFault(std::function<bool(const std::string& path)> shouldFail);
// For tests: stands in for the system's `write` in every `WriteFile` of this run.
using WriteCall = std::function<ssize_t(int file, const void* bytes, std::size_t count)>;
void SetWriteCall(WriteCall call);
// For tests: asked before every `ReadFile` and the opening of every `FileReader` of this run; true makes it
// fail.
void SetReadFault(std::function<bool(const std::string& path)> shouldFail);

}  // namespace engine
