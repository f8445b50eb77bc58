#pragma once

#include <optional>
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
  // What follows the contest pictures' base address, in the folder of the contest's pictures. A server may
  // keep its pictures anywhere else on the web: those get a name of their own made of their address, in the
  // same folder.
  static std::string GetContestImageCashLocationFromUrl(const std::string& url);
  // Where earlier versions kept a picture of the contest's own folder: what follows the base address,
  // directly under the data folder. None for a picture on another host, whose place has not changed.
  static std::optional<std::string> GetFormerContestImageLocationFromUrl(const std::string& url);
  // The folder of all the contest's pictures, which holds nothing else.
  static std::string GetContestPicturesFolder();
  // The address's path, without host and query, under the data folder.
  static std::string GetCacheLocationFromUrl(const std::string& url);

  static std::vector<std::string> SplitPath(const std::string& path, EmptyPieces options);
  // A component that begins with "/" replaces everything before it.
  static std::string CombinePath(const std::vector<std::string>& components);
};

}  // namespace ribbon
