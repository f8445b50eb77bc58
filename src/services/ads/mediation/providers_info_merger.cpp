/*
 * Joins two lists, the keys and the server's config, into the descriptions from which networks are
 * built. Each key entry is matched to a config entry by network, and each of its units to a config
 * unit by ad type. A unit takes its key from one side and its weight from the other.
 */
#include "services/ads/mediation/providers_info_merger.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace ribbon {
namespace {

bool CheckType(const AdConfigBase& unit) {
  if (!unit.AdType()) LogError("Cannot parse enum AdType: " + unit.adType);
  return unit.AdType().has_value();
}

void LogUnknownNames(const AdProviderConfig& config) {
  if (!config.AdProvider()) LogError("Cannot parse enum AdProvider: " + config.adProvider);
  for (const AdProviderConfig::AdUnit& unit : config.adUnits) CheckType(unit);
}

AdProviderInfo Merge(const AdProviderConfig& config, const AdProviderKeys& keys) {
  AdProviderInfo info{keys.adProvider, keys.mainKey};
  const std::string_view network = EnumName(keys.adProvider);
  for (const AdProviderKeys::AdUnit& unit : keys.units) {
    if (!CheckType(unit)) continue;
    if (unit.key.empty()) LogError(fmt::format("Don't set key {0} {1}", network, unit.adType));
    // The type on the left has a value here, because `CheckType` has passed. A config unit with an
    // unknown type gives an empty optional and cannot match. Of duplicates, the first sets the
    // weight.
    const auto served = std::ranges::find(config.adUnits, unit.AdType(), &AdConfigBase::AdType);
    if (served == config.adUnits.end()) {
      LogError(fmt::format("Don't have in config {0} {1}", network, unit.adType));
    } else {
      info.AdUnitInfos.push_back({*unit.AdType(), served->weight, unit.key});
    }
  }
  return info;
}

}  // namespace

std::vector<AdProviderInfo> ProvidersInfoMerger::MergeConfigs(const std::vector<AdProviderConfig>& configs,
                                                              const std::vector<AdProviderKeys>& keys) {
  // Covers every config entry, including networks without keys, which the loop below would not
  // reach.
  std::ranges::for_each(configs, LogUnknownNames);
  std::vector<AdProviderInfo> infos;
  for (const AdProviderKeys& entry : keys) {
    const auto config =
        std::ranges::find(configs, std::optional(entry.adProvider), &AdProviderConfig::AdProvider);
    // A network missing from the config is dropped without a log line, just like one that is
    // switched off.
    if (config != configs.end() && config->isEnabled) infos.push_back(Merge(*config, entry));
  }
  return infos;
}

}  // namespace ribbon
