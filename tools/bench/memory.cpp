// What the game holds, by the system's count for the whole process: the graphics driver is in it.

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/plays.h"
#include "bench/processes.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"

using namespace support;

namespace bench {
namespace {

// Every screen is drawn, so that its pictures are decoded and uploaded; the frames between them are not.
void Visit(BenchPlayer& player, std::string_view doll) {
  OpenDoll(player, doll);
  player.Watch(2);
  SkipToDressUp(player);
  GoToCategory(player, ribbon::Category::dress);
  player.Watch(2);
  SkipToPhoto(player);
  player.Watch(2);
  GoHome(player, StartOver::asked);
  // As in play, the menu shows long enough for the game to hand back the doll's memory.
  player.Watch(120);
}

}  // namespace

double PeakMemory(const Setup& setup) {
  BenchPlayer player(setup, kSmallScreen);
  player.drawing = engine::Drawing::On;
  PlayThrough(player);
  return PeakResidentMegabytes();
}

// The dolls take turns. The tenth visit and the hundredth are to the same one.
double MemoryGrowth(const Setup& setup) {
  BenchPlayer player(setup, kSmallScreen);
  player.StartWithAllDolls();
  Samples everyTenth;
  for (int visit = 1; visit <= 100; ++visit) {
    Visit(player, kDolls[visit % std::size(kDolls)]);
    if (visit % 10 != 0) continue;
    everyTenth.push_back(ResidentMegabytes());
    setup.Explain(fmt::format("{:.1f} MB after {} visits", everyTenth.back(), visit));
  }
  player.ThrowIfErrors();
  return everyTenth.back() - everyTenth.front();
}

}  // namespace bench
