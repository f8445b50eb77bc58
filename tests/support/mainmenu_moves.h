#pragma once

#include "core/types/age_status.h"
#include "support/player.h"

// Start-up and the main menu, as a player goes through them.
namespace support {

// Launches the game and taps through whatever a start asks: the age, the consent form, the privacy window.
// Ends in the main menu, with the carousel at rest.
void StartUp(Player& player, ribbon::AgeStatus age = ribbon::AgeStatus::More16);
// The same with the answers already in the preferences, and without waiting for the intro spin to end.
void QuickStart(Player& player, ribbon::AgeStatus age = ribbon::AgeStatus::More16);
// For a game that has been launched: answers what is still asked, up to the start of the intro spin.
void FinishStartUp(Player& player, ribbon::AgeStatus age = ribbon::AgeStatus::More16);

void WaitForCarousel(Player& player);
// The unique name of the doll or placeholder nearest to the centre.
std::string CentredDoll();
// The doll, or her placeholder.
engine::Node& CarouselNode(std::string_view dollName);
// A swipe over so many world units, positive to the right; waits for the carousel to come to rest.
void Swipe(Player& player, float distance, double seconds = 0.2);
void SwipeTo(Player& player, std::string_view dollName);
void WaitForDownloadOf(Player& player, std::string_view dollName);

// Swipes to her, waits for her download if need be, and taps her. Ends on the first skin-care screen.
void OpenDoll(Player& player, std::string_view dollName = "mira");
// Whether the way home asks first: the home button does on the photo screen when no photo was taken.
enum class StartOver { notAsked, asked };
// Taps the home button, agrees to start over when `question` says that it is asked, closes the ad, and waits
// for the main menu. A question that is not expected fails the test, and so does one expected but not asked.
void GoHome(Player& player, StartOver question = StartOver::notAsked);
// The same, once the way home has begun.
void WaitForHome(Player& player, StartOver question = StartOver::notAsked);

}  // namespace support
