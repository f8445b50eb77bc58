#include "content/legacy/www_loader.h"

#include "core/logging/debug_log.h"
#include "engine/net/url.h"

namespace ribbon {

void WWWLoader::OnCreated(const std::string& url, bool) const {
  DebugLog::LogFormat("\t WWWLoader Task created: {0}", url);
}

std::string WWWLoader::CacheAddress(const std::string& url, const std::string& cacheLocation) const {
  const std::string address = FileUrl(cacheLocation);
  DebugLog::LogFormat("\t WWWLoader cache: reading {0} from {1}", url, address);
  return address;
}

}  // namespace ribbon
