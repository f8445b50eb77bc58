#pragma once

#include "core/records/main_game_config.h"
#include "support/player.h"

// Advertisements, as a player meets them.
namespace support {

// A network's test ad, or the full-screen cross-promotion.
bool IsAdShown(const Player& player);
// Waits for one, closes it, and gives the game time to hear of that.
void CloseAd(Player& player);

// Before a launch: has the server hand out the packed main configuration with these changes.
void EditMainConfig(Player& player, const std::function<void(ribbon::MainGameConfig&)>& edit);
// The same, to switch off every other network, and give the cross-promotion no share
// beside this one. With `CrossPromo`, no network is left.
void ServeAdsOnlyFrom(Player& player, ribbon::AdProvider provider);

}  // namespace support
