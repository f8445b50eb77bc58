#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
// Makes the folders, writes under a temporary name, flushes and renames: whatever fails, the file is wholly
// old or wholly new.
void WriteFile(const std::string& path, std::string_view bytes);
// False when there was no such file.
bool RemoveFile(const std::string& path);
// Renames a damaged file to "<path>.damaged" (then ".damaged2" and so on), and returns the new path.
std::string MoveFileAside(const std::string& path);
// With its missing parents.
void CreateFolder(const std::string& path);

// For tests: asked before each step of every `WriteFile` of this run; true makes that step fail.
void SetWriteFault(std::function<bool(const std::string& path)> shouldFail);

}  // namespace engine
