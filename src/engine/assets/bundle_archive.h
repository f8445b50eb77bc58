#pragma once

#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/tasks/task.h"

// Bundles as zip archives, held in memory. One that is damaged or past the limits on size and number of
// entries throws `FormatError`, and a file that cannot be read, or a read that memory runs short for,
// `IoError`; both name the bundle.
namespace engine {

inline constexpr char kBundleExtension[] = ".bundle";

std::shared_ptr<Bundle> OpenBundle(std::string name, std::string bytes);
std::shared_ptr<Bundle> OpenBundleFile(const std::string& path);
// Reads only the file's table of contents, and throws as opening it would.
void CheckBundleFile(const std::string& path);
// Ends in a later frame, also when it fails.
Task<std::shared_ptr<Bundle>> OpenBundleFileAsync(std::string path);

// Opening reads only the table of contents. This checks every entry too, as a download deserves.
void VerifyBundle(const Bundle& bundle);

}  // namespace engine
