/*
 * Closes ads by tapping, and alters the main configuration that the test server hands out. An edit
 * works on records parsed from the packed main.json, and the result is served from memory, so the
 * file itself stays as it was.
 */
#include "support/services_moves.h"

#include "engine/base/files.h"
#include "engine/data/records.h"

using namespace ribbon;

namespace support {

bool IsAdShown(const Player& player) { return player.IsShown("TestAd") || player.IsShown("FullScreenAd"); }

void CloseAd(Player& player) {
  player.WaitUntil("an ad", [&] { return IsAdShown(player); });
  player.Tap(player.IsShown("TestAd") ? "TestAd/Close" : "FullScreenAd/Close");
}

void EditMainConfig(Player& player, const std::function<void(MainGameConfig&)>& edit) {
  const std::string path = JoinPath(TestServer::PackedContent(), "main.json");
  // Each call starts from the packed file, so the edits of an earlier call are not carried over.
  auto main = FromJson<MainGameConfig>(ReadFile(path), path);
  edit(main);
  const server::Response answer{.contentType = "application/json", .body = ToJson(main)};
  // The handler keeps its own copy of the answer, because requests come after this function has
  // returned.
  player.Server().Route("/main.json", [answer](const server::Request&) { return answer; });
}

void ServeAdsOnlyFrom(Player& player, AdProvider provider) {
  EditMainConfig(player, [provider](MainGameConfig& main) {
    AdProvidersConfig& ads = main.adProvidersConfig;
    for (AdProviderConfig& network : ads.configs) network.isEnabled = network.AdProvider() == provider;
    ads.chanceForCrossPromoCreativeInsteadOfAds = ads.chanceForInterstitialInsteadOfRewarded = 0;
  });
}

}  // namespace support
