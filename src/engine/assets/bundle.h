#pragma once

#include <memory>
#include <typeindex>

#include "engine/data/records.h"

namespace engine {

// Where a bundle's entries come from: a folder, or an archive in memory. Names match without regard to case.
class BundleSource {
 public:
  virtual ~BundleSource() = default;
  virtual bool Has(std::string_view entry) const = 0;
  // Throws when the entry is missing or damaged.
  virtual std::string Read(std::string_view entry) const = 0;
  virtual std::vector<std::string> Entries() const = 0;
};

// Named assets (docs/content-formats.md). Dropping a bundle releases it: assets taken from it stay valid, and
// each is freed with its last user.
class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  Bundle(std::string name, std::unique_ptr<BundleSource> source);

  static std::shared_ptr<Bundle> FromFolder(const std::string& path);
  static std::shared_ptr<Bundle> FromEntries(std::string name, std::map<std::string, std::string> entries);

  const std::string& Name() const { return _name; }
  const BundleSource& Source() const { return *_source; }
  // How errors name an entry.
  std::string PlaceOf(std::string_view entry) const { return _name + ":" + std::string(entry); }

  // Null when there is no such asset; throws when it is damaged. While an asset is in use, loading it again
  // gives the same object. T is a record, read from "<name>.asset.json", or a class with
  // `static std::shared_ptr<T> Load(Bundle&, std::string_view name)`.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    std::weak_ptr<void>& cached = CacheSlot(typeid(T), name);
    if (auto asset = cached.lock()) return std::static_pointer_cast<T>(asset);
    const NestingGuard guard(*this, name);
    std::shared_ptr<T> asset;
    if constexpr (requires { T::Load(*this, name); }) {
      asset = T::Load(*this, name);
    } else {
      asset = std::make_shared<T>();
      if (!ReadRecord(std::string(name) + ".asset.json", *asset)) return nullptr;
    }
    cached = asset;
    return asset;
  }

  // Fills a record from a JSON entry, refusing unknown keys. False when there is no such entry.
  template <class T>
  bool ReadRecord(const std::string& entry, T& record) {
    return ReadEntry(entry, [&](const Field& field) { Transfer(field, record); });
  }

  // The text "<name>.txt".
  std::optional<std::string> LoadText(std::string_view name) const;

 private:
  // Assets that refer to each other in a circle must fail, not overflow the stack.
  struct NestingGuard {
    NestingGuard(Bundle& bundle, std::string_view name);
    ~NestingGuard() { --depth; }
    int& depth;
  };

  std::weak_ptr<void>& CacheSlot(std::type_index type, std::string_view name);
  bool ReadEntry(const std::string& entry, const detail::Transferrer& transfer);

  std::string _name;
  std::unique_ptr<BundleSource> _source;
  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> _cache;
  int _loadDepth = 0;
};

// The assets that are always at hand. Empty until it is set.
Bundle& Resources();
void SetResources(std::shared_ptr<Bundle> resources);

// A field that holds an asset gives its name; one that holds a record may also give the record in place.
template <class T>
void Transfer(const Field& field, std::shared_ptr<T>& asset) {
  if (!field.IsText()) {
    if constexpr (HasFields<T>) {
      if (field.IsReading()) asset = std::make_shared<T>();
      if (asset) Transfer(field, *asset);
      return;
    }
    if (!field.IsReading()) return;
  }
  std::string name;
  field.Value(name);
  Bundle* own = field.Context().bundle;
  asset = own ? own->Load<T>(name) : nullptr;
  if (!asset) asset = Resources().Load<T>(name);
  if (!asset) field.Fail("there is no asset \"" + name + "\"");
}

}  // namespace engine
