// What the frames cost while content arrives.

#include <fmt/core.h>

#include "bench/figures.h"
#include "content/download_manager.h"
#include "core/saved/game_data_manager.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "support/mainmenu_moves.h"

using namespace ribbon;
using namespace support;

namespace bench {
namespace {

constexpr int kMostSwipes = 400;

bool HaveAllArrived() {
  return std::ranges::all_of(
      kDolls, [](std::string_view doll) { return !!CarouselNode(doll).GetComponent<DollInMainMenu>(); });
}

// From the doll check of a first start, when the downloads begin, until the last doll has taken her place,
// while the player swipes to and fro as a new one does. Every frame is drawn, as the player sees it: the
// pictures of a doll who arrives are decoded and uploaded within the frames that are timed.
double LongestDownloadFrame(const Setup& setup) {
  BenchPlayer player(setup, kLargeScreen);
  player.drawing = engine::Drawing::On;
  player.options.beforeScene = [] {
    GameDataManager::OnAgeConfirmation(AgeStatus::More16);
    GameDataManager::OnAcceptPrivacyPolicyClick();
  };
  player.Launch();
  player.WaitUntil("the doll check", [] { return DownloadManager::AllDollsChecked(); });
  const Samples frames = player.Time([&] {
    FinishStartUp(player);
    for (int swipe = 0; !HaveAllArrived(); ++swipe) {
      if (swipe == kMostSwipes) throw PlayError("the dolls never arrived");
      Swipe(player, swipe % 2 ? 4 : -4, 0.45);
    }
  });
  player.ThrowIfErrors();
  return std::ranges::max(frames);
}

}  // namespace

double DownloadFrameMillis(const Setup& setup) {
  Samples longest;
  for (int round = 0; round < 3; ++round) longest.push_back(LongestDownloadFrame(setup));
  setup.Explain(fmt::format("the longest frames of three first starts: {:.1f}, {:.1f} and {:.1f} ms",
                            longest[0], longest[1], longest[2]));
  return Median(longest);
}

}  // namespace bench
