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

// The memory that visits keep: the least-squares trend of the resident memory after each visit from the tenth
// to the hundredth, times the 90 visits between them. A single sample moves by some megabytes either way from
// one visit to the next, with no trend, so the difference of two would be decided by chance; the trend weighs
// them all. The first visits are left out, since what a first visit sets up once is not growth. The dolls
// take turns, and the tenth visit and the hundredth are to the same one.
double MemoryGrowth(const Setup& setup) {
  constexpr int kFirstVisit = 10, kLastVisit = 100;
  BenchPlayer player(setup, kSmallScreen);
  player.StartWithAllDolls();
  Samples afterEach;
  for (int visit = 1; visit <= kLastVisit; ++visit) {
    Visit(player, kDolls[visit % std::size(kDolls)]);
    if (visit < kFirstVisit) continue;
    afterEach.push_back(ResidentMegabytes());
    if (visit % 10 == 0) setup.Explain(fmt::format("{:.1f} MB after {} visits", afterEach.back(), visit));
  }
  player.ThrowIfErrors();
  const double perVisit = Slope(afterEach);
  setup.Explain(fmt::format("{:.4f} MB a visit, by the trend", perVisit));
  return perVisit * (kLastVisit - kFirstVisit);
}

}  // namespace bench
