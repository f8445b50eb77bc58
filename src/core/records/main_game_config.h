#pragma once

#include <string>
#include <vector>

#include "core/records/ad_providers_config.h"

namespace ribbon {

// One document that the main configuration names.
struct ConfigInfo {
  // Compared as text: "1.0" is not "1.00".
  std::string version;
  std::string configName;
  // For every store; when it is empty, the store's own address counts.
  std::string loadPath;
  std::string configLoadPathIOS;
  std::string configLoadPathAmazon;
  std::string configLoadPathPlayMarket;
  // Decided on the device, by comparing with the saved configuration.
  bool isNeedDownload = false;

  void DeclareFields(Fields& fields);
};

struct MainGameConfig {
  std::vector<ConfigInfo> versionsConfig;
  bool isCrossPromoEnabled = false;
  int itemListFrequency = 0;
  AdProvidersConfig adProvidersConfig;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
