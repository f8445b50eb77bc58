/*
 * Names the fields of the main configuration, which is also kept on the device as text and parsed
 * again through these names. A changed string would therefore miss values in saved copies too.
 */
#include "core/records/main_game_config.h"

#include "engine/data/fields.h"

namespace ribbon {

void ConfigInfo::DeclareFields(Fields& fields) {
  fields("version", version);
  fields("configName", configName);
  fields("loadPath", loadPath);
  fields("configLoadPathIOS", configLoadPathIOS);
  fields("configLoadPathAmazon", configLoadPathAmazon);
  fields("configLoadPathPlayMarket", configLoadPathPlayMarket);
  // Declared like the rest, although the device decides its value.
  fields("isNeedDownload", isNeedDownload);
}

void MainGameConfig::DeclareFields(Fields& fields) {
  fields("versionsConfig", versionsConfig);
  fields("isCrossPromoEnabled", isCrossPromoEnabled);
  fields("itemListFrequency", itemListFrequency);
  fields("adProvidersConfig", adProvidersConfig);
}

}  // namespace ribbon
