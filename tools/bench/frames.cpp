// What frames cost.

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/plays.h"
#include "bench/processes.h"
#include "core/bus/event_bus.h"
#include "core/events/mainmenu_events.h"
#include "engine/base/enum_names.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"

using namespace ribbon;
using namespace support;

namespace bench {
namespace {

// Whatever is compared takes turns, so that both sides meet the same load on the machine.
constexpr int kRounds = 7;

struct Page {
  std::string_view doll;
  Category category;
  double millis = 0;
};

void OpenWardrobe(BenchPlayer& player, std::string_view doll) {
  OpenDoll(player, doll);
  SkipToDressUp(player);
  WearEverything(player);
  // Pictures are still being prepared during the first frames, which would flatter the later pages.
  player.Watch(120);
}

void ShowPage(BenchPlayer& player, Category category) {
  GoToCategory(player, category);
  player.Wait(1);
}

// Of all pages of all dolls. Pages are ranked by their quickest frame, which chance disturbs least.
Page FindBusiestPage(BenchPlayer& player) {
  Page busiest;
  for (const std::string_view doll : kDolls) {
    OpenWardrobe(player, doll);
    for (const Category category : Categories()) {
      ShowPage(player, category);
      const double millis = std::ranges::min(player.Watch(6));
      if (millis > busiest.millis) busiest = {doll, category, millis};
    }
    GoHome(player);
  }
  return busiest;
}

double P99OfPlay(const Setup& setup, Drawing drawing) {
  BenchPlayer player(setup, kLargeScreen);
  player.drawing = drawing;
  const Samples frames = PlayThrough(player);
  setup.Explain(fmt::format("{} frames: median {:.3f} ms, 90% within {:.3f} ms, longest {:.1f} ms",
                            frames.size(), Median(frames), Percentile(frames, 0.9),
                            std::ranges::max(frames)));
  return Percentile(frames, 0.99);
}

// While the row moves, since that is when every doll has work to do. The added dolls repeat the six.
double MenuFrameMillis(const Setup& setup, std::size_t dolls) {
  BenchPlayer player(setup, kLargeScreen);
  player.StartWithAllDolls();
  const auto count = [] { return EventBus::Query(&ICreatedDollsList::DollsInMainMenu).size(); };
  for (std::size_t i = count(); i < dolls; ++i) {
    EventBus::Query(&IMainMenuController::AddDoll, std::string(kDolls[i % std::size(kDolls)])).Forget();
    player.WaitUntil("another doll", [&] { return count() > i; });
  }
  player.drawing = Drawing::On;
  const Samples frames = player.Time([&] {
    for (int swipe = 0; swipe < 3; ++swipe) Swipe(player, -4, 0.45);
  });
  player.ThrowIfErrors();
  return Median(frames);
}

}  // namespace

double FrameRatio(const Setup& setup) {
  constexpr int kFrames = 60;
  BenchPlayer player(setup, kLargeScreen);
  player.StartWithAllDolls();
  const Page page = FindBusiestPage(player);
  OpenWardrobe(player, page.doll);
  ShowPage(player, page.category);
  Samples game, bare;
  for (int round = 0; round < kRounds; ++round) {
    std::ranges::copy(player.Watch(kFrames), std::back_inserter(game));
    const Samples printed = RunBareLoop(kLargeScreen, kFrames);
    bare.insert(bare.end(), printed.begin() + 1, printed.end());
  }
  player.ThrowIfErrors();
  setup.Explain(fmt::format("{}'s {} page {:.2f} ms, the bare loop {:.2f} ms", page.doll,
                            EnumName(page.category), Median(game), Median(bare)));
  return Median(game) / Median(bare);
}

double FrameP99(const Setup& setup) { return P99OfPlay(setup, Drawing::On); }
double LogicP99(const Setup& setup) { return P99OfPlay(setup, Drawing::Off); }

double CarouselRatio(const Setup& setup) {
  Samples few, many;
  for (int round = 0; round < 3; ++round) {
    few.push_back(MenuFrameMillis(setup, 6));
    many.push_back(MenuFrameMillis(setup, 100));
  }
  setup.Explain(fmt::format("100 dolls {:.2f} ms, 6 dolls {:.2f} ms", Median(many), Median(few)));
  return Median(many) / Median(few);
}

}  // namespace bench
