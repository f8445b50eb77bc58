#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

using Path = std::filesystem::path;

// Files in memory: their bytes by their relative names.
using Entries = std::map<std::string, std::string>;

// Files on disk: their places by their relative names.
using Sources = std::map<std::string, Path>;

std::string ReadFile(const Path& file);

// Readers, in this process or another, see the old file or the new one and never half of it.
void WriteAtomically(const Path& file, std::string_view bytes);

// Every file beneath `folder` but the hidden ones. A missing folder is an empty one.
Sources FilesBeneath(const Path& folder);

// The sorted sub-folders of `folder`, and its sorted files with an extension such as ".svg".
std::vector<Path> FoldersIn(const Path& folder);
std::vector<Path> FilesIn(const Path& folder, std::string_view extension);

// Makes `folder` hold exactly `entries`. Files that are already right stay untouched.
void Mirror(const Entries& entries, const Path& folder);

// 32 hexadecimal digits that change when the bytes do.
std::string Digest(std::string_view bytes);

std::string LowerCase(std::string text);

}  // namespace packer
