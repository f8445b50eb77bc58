#include "support/services_moves.h"

#include "core/records/main_game_config.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/data/records.h"

using namespace ribbon;

namespace support {

bool IsAdShown(const Player& player) { return player.IsShown("TestAd") || player.IsShown("FullScreenAd"); }

void CloseAd(Player& player) {
  player.WaitUntil("an ad", [&] { return IsAdShown(player); });
  player.Tap(player.IsShown("TestAd") ? "TestAd/Close" : "FullScreenAd/Close");
}

void ServeAdsOnlyFrom(Player& player, AdProvider provider) {
  const std::string packed = ReadFile(JoinPath(TestServer::PackedContent(), "main.json"));
  auto main = FromJson<MainGameConfig>(
      ReplaceAll(packed, "http://127.0.0.1:" + std::to_string(server::kDefaultPort) + "/",
                 player.Server().BaseUrl()),
      "main.json");
  AdProvidersConfig& ads = main.adProvidersConfig;
  for (AdProviderConfig& network : ads.configs) network.isEnabled = network.AdProvider() == provider;
  ads.chanceForCrossPromoCreativeInsteadOfAds = ads.chanceForInterstitialInsteadOfRewarded = 0;
  player.Server().Publish("/main.json", ToJson(main));
}

}  // namespace support
