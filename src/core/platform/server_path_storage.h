#pragma once

#include <string>

#include "core/entities/singletons.h"

namespace ribbon {

// The deployment's addresses, in full.
class ServerPathStorage : public AbstractMonoSingleton<ServerPathStorage> {
 public:
  // The kinds of request that the contest server takes.
  static constexpr int RequestTypeGetServerTime = 0;
  static constexpr int RequestTypeGetCurrentStatus = 1;
  static constexpr int SendContestant = 2;
  static constexpr int VotePlus = 3;
  static constexpr int VoteMinus = 4;
  static constexpr int RequestTypeGetAllContestants = 9;

  ServerPathStorage();

  std::string privacyPolicyUrl;
  std::string termsOfUseUrl;
  // Ends with "/".
  std::string AssetBundleURL;
  std::string MainConfigURL;
  std::string packageNameCrossPlatform;
  std::string ContestUrl;
  // Ends with "/".
  std::string ContestPicturesUrl;
};

}  // namespace ribbon
