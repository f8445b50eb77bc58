#pragma once

#include "content/legacy/legacy_downloader.h"

namespace ribbon {

// The oldest download service. A bad address reaches the error callback like any other failure.
class WWWLoader : public LegacyDownloadService<WWWLoader> {
 public:
  WWWLoader() : LegacyDownloadService("WWWLoader") {}

 private:
  void OnCreated(const std::string& url, bool isCacheRead) const override;
  std::string CacheAddress(const std::string& url, const std::string& cacheLocation) const override;
};

}  // namespace ribbon
