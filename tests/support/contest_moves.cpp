/*
 * Taps through the photo screen and the contest, waiting for what the game shows before it goes
 * on. `PoseForPhoto` ends on the photo screen, where `TakePhoto` and `SendDoll` begin. `Vote`
 * waits for a pair both before and after its tap, so that votes can follow one another directly.
 */
#include "support/contest_moves.h"

#include <algorithm>
#include <filesystem>

#include "contest/windows/vote_variant.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"

namespace support {

void PoseForPhoto(Player& player, std::string_view dollName) {
  OpenDoll(player, dollName);
  SkipToDressUp(player);
  GoToCategory(player, ribbon::Category::None);
  TapThumbnail(player, 1);
  SkipToPhoto(player);
}

std::vector<std::string> Photos(const Player& player) {
  std::vector<std::string> photos;
  // With an error code, a gallery folder that cannot be opened gives an empty range instead of an
  // exception.
  std::error_code noGallery;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(player.DataFolder() + "/gallery", noGallery)) {
    if (file.is_regular_file()) photos.push_back(file.path());
  }
  std::ranges::sort(photos);
  return photos;
}

void TakePhoto(Player& player) {
  player.Tap("PhotoButton");
  player.Wait(0.5);
}

void SendDoll(Player& player) {
  player.Tap("SendDollButton");
  player.Tap("choose_doll/Send");
  WaitForHome(player);
  player.WaitFor("contest/SentPanel");
}

void OpenContest(Player& player) {
  player.Tap("ContestButton");
  player.WaitFor("contest/ContestTab");
}

void WaitForPair(Player& player) {
  player.WaitUntil("a pair to vote on", [&] {
    return std::ranges::all_of(std::array{"VotePanel/Left", "VotePanel/Right"}, [&](const char* card) {
      return player.Find(card).GetComponent<ribbon::VoteVariant>()->HasPicture();
    });
  });
  player.Wait(0.3);
}

void Vote(Player& player, std::string_view side) {
  WaitForPair(player);
  const std::string card = "VotePanel/" + std::string(side);
  player.Tap(card);
  // The heart has to be seen first: before it appears, the wait for its absence would pass at
  // once.
  player.WaitFor(card + "/Heart");
  player.WaitUntil("the heart to go", [&] { return !player.IsShown(card + "/Heart"); });
  WaitForPair(player);
}

}  // namespace support
