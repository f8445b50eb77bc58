#pragma once

#include <string>
#include <string_view>

// Paths are plain strings, and so are bytes.
namespace engine {

bool FileExists(const std::string& path);
// Throws `IoError`, naming the file.
std::string ReadFile(const std::string& path);
// Makes the folders, writes under a temporary name, flushes and renames: whatever fails, the file is wholly old
// or wholly new. Throws `IoError`, naming the file.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
