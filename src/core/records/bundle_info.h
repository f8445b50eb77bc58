#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Fields;
}

namespace ribbon {

// A bundle that can be downloaded, or one that has been.
struct BundleInfo {
  BundleInfo() = default;
  BundleInfo(std::string name, std::string version, std::string url = {})
      : url(std::move(url)), name(std::move(name)), version(std::move(version)) {}

  // Empty until the download is queued.
  std::string url;
  std::string name;
  std::string version;

  void DeclareFields(Fields& fields);
  bool operator==(const BundleInfo&) const = default;
};

// The download registry, in the order in which the downloads succeeded.
struct BundleInfoList {
  std::vector<BundleInfo> bundleInfos;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
