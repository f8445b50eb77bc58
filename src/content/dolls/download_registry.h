#pragma once

#include <memory>

#include "core/records/bundle_info.h"

namespace ribbon {

// Which bundles have been downloaded, and in which version. It is read at construction.
class DownloadRegistry {
 public:
  DownloadRegistry();

  // A bundle counts only while it, or shipped content in its stead, is still on the device.
  bool Has(const BundleInfo& key) const;
  bool HasAnyVersion(const std::string& name) const;
  // Replaces the entries of that name, and saves.
  void Add(const BundleInfo& key);

  std::shared_ptr<const std::vector<BundleInfo>> Entries() const { return _cashedItems; }

 private:
  std::shared_ptr<std::vector<BundleInfo>> _cashedItems;
};

// A bundle's address on the content server.
std::string BundleAddress(const std::string& folder, const std::string& bundleName);

}  // namespace ribbon
