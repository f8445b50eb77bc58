#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/strings.h"

namespace ribbon {

// Where downloaded and shipped files lie. Addresses and names come from servers, so each of the four rules
// throws `ArgumentError` rather than give a path that leaves its folder or names one of the player's own
// files.
class LocalPathStorage {
 public:
  // A file that ships with the game. Only the iOS build has a folder for each kind.
  static std::string GetStreamingAssetFolderLocation(const std::string& fileName,
                                                     const std::string& fileSpecification);
  // What follows the bundles' base address, under the data folder.
  static std::string GetAssetBundleCashLocationFromUrl(const std::string& url);
  // What follows the contest pictures' base address, under the data folder. A server may keep its pictures
  // anywhere else on the web: those get a name of their own in a folder for them.
  static std::string GetContestImageCashLocationFromUrl(const std::string& url);
  // The folder of those pictures on other hosts.
  static std::string GetOtherContestPicturesFolder();
  // The address's path, without host and query, under the data folder.
  static std::string GetCacheLocationFromUrl(const std::string& url);

  static std::vector<std::string> SplitPath(const std::string& path, EmptyPieces options);
  // A component that begins with "/" replaces everything before it.
  static std::string CombinePath(const std::vector<std::string>& components);
};

}  // namespace ribbon
