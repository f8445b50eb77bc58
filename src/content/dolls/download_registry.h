#pragma once

#include <string>
#include <vector>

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
  // Drops the entries of the address, and the bundle kept for it, so that the next start downloads it again.
  // For content that fails in play.
  void Forget(const std::string& url);
  // The address that a bundle was downloaded from, in whatever version; empty when it was not.
  std::string UrlOf(const std::string& name) const;

 private:
  void Save() const;

  std::vector<BundleInfo> _cashedItems;
};

// A bundle's address on the content server.
std::string BundleAddress(const std::string& folder, const std::string& bundleName);

}  // namespace ribbon
