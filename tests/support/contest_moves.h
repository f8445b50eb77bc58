#pragma once

#include "support/player.h"

// The photo screen and the weekly contest, as a player meets them.
namespace support {

// Where every request of the contest goes.
inline constexpr char kContestEndpoint[] = "/contest/weekly_event.php";
// The prize pet of week 1.
inline constexpr int kRabbit = 3;

// From the main menu to the photo screen, with the pet that every player has.
void PoseForPhoto(Player& player, std::string_view dollName = "mira");
// The paths of the gallery's photos, in the order of their names.
std::vector<std::string> Photos(const Player& player);
// Presses the shutter and waits for the flash to end.
void TakePhoto(Player& player);

// From the photo screen. Ends in the contest window.
void SendDoll(Player& player);
// From the main menu.
void OpenContest(Player& player);
// Until both dolls to vote on can be seen.
void WaitForPair(Player& player);
// Likes the "Left" or the "Right" doll, and waits for the next pair.
void Vote(Player& player, std::string_view side);

}  // namespace support
