/*
 * Serves named entries from a folder or from memory, and holds the parts of asset loading that
 * need no template. Both kinds of source are one table keyed by lower-case name. A load takes its
 * cache slot, enters the nesting guard, then reads the entry and parses it as JSON, with the
 * bundle passed along so that assets named inside it are looked up here first.
 */
#include "engine/assets/bundle.h"

#include <filesystem>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int kMaxLoadDepth = 16;

// Entries by their lower-case names. The value is the entry's bytes, or the path of the file that has them.
class TableSource : public BundleSource {
 public:
  enum class Values { Bytes, Paths };

  TableSource(Values values, std::map<std::string, std::string> entries) : _values(values) {
    for (auto& [name, value] : entries) {
      _names.push_back(name);
      // Names that differ only in case share a key, and `emplace` keeps the first: of "A.txt" and
      // "a.txt" the table holds "A.txt", while `_names` lists both.
      _entries.emplace(ToLower(name), std::move(value));
    }
  }

  bool Has(std::string_view entry) const override { return _entries.contains(ToLower(entry)); }
  std::vector<std::string> Entries() const override { return _names; }

  std::string Read(std::string_view entry) const override {
    const auto found = _entries.find(ToLower(entry));
    if (found == _entries.end()) throw KeyNotFoundError("there is no entry " + std::string(entry));
    // A folder's files are opened only here, anew at each read.
    return _values == Values::Paths ? ReadFile(found->second) : found->second;
  }

 private:
  Values _values;
  std::vector<std::string> _names;
  std::map<std::string, std::string> _entries;
};

struct ResourcesHolder {
  // An empty bundle stands in until `SetResources`, since `Resources` dereferences the pointer
  // unchecked. For the same reason null must not be set.
  std::shared_ptr<Bundle> bundle = Bundle::FromEntries("resources", {});
};

}  // namespace

Bundle::Bundle(std::string name, std::unique_ptr<BundleSource> source)
    : _name(std::move(name)), _source(std::move(source)) {}

std::shared_ptr<Bundle> Bundle::FromFolder(const std::string& path) {
  namespace fs = std::filesystem;
  if (std::error_code ignored; !fs::is_directory(path, ignored))
    throw IoError(path + ": there is no such folder");
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(path)) {
    if (file.is_regular_file()) files.emplace(file.path().lexically_relative(path), file.path());
  }
  return std::make_shared<Bundle>(path, std::make_unique<TableSource>(TableSource::Values::Paths, files));
}

std::shared_ptr<Bundle> Bundle::FromEntries(std::string name, std::map<std::string, std::string> entries) {
  return std::make_shared<Bundle>(
      std::move(name), std::make_unique<TableSource>(TableSource::Values::Bytes, std::move(entries)));
}

std::optional<std::string> Bundle::LoadText(std::string_view name) const {
  const std::string entry = std::string(name) + ".txt";
  if (!_source->Has(entry)) return std::nullopt;
  return _source->Read(entry);
}

Bundle::NestingGuard::NestingGuard(Bundle& bundle, std::string_view name) : depth(bundle._loadDepth) {
  // Throws before counting, because a constructor that throws gets no destructor call to count
  // down again. Depths 0 to 15 pass, so the 17th nested load fails.
  if (depth >= kMaxLoadDepth)
    throw FormatError(bundle.PlaceOf(name) + ": assets refer to each other in a circle");
  ++depth;
}

std::weak_ptr<void>& Bundle::CacheSlot(std::type_index type, std::string_view name) {
  // `Load` keeps this reference while nested loads add slots, which is sound because a map's
  // elements never move.
  return _cache[{type, ToLower(name)}];
}

bool Bundle::ReadEntry(const std::string& entry, const detail::Transferrer& transfer) {
  if (!_source->Has(entry)) return false;
  const std::string place = PlaceOf(entry);
  detail::ReadJsonText(_source->Read(entry), {.source = place, .isStrict = true, .bundle = this}, transfer);
  return true;
}

Bundle& Resources() { return *RunState<ResourcesHolder>().bundle; }
void SetResources(std::shared_ptr<Bundle> resources) {
  RunState<ResourcesHolder>().bundle = std::move(resources);
}

}  // namespace engine
