// How long the player waits.

#include <fmt/core.h>

#include "app/game.h"
#include "bench/figures.h"
#include "bench/plays.h"
#include "bench/processes.h"
#include "bench/stopwatch.h"
#include "core/bus/event_bus.h"
#include "core/saved/game_data_manager.h"
#include "device/desktop.h"
#include "engine/audio/sound_device.h"
#include "engine/draw/screen.h"
#include "skincare/blemishes/mask.h"
#include "support/mainmenu_moves.h"
#include "support/skincare_moves.h"

using namespace ribbon;
using namespace support;

namespace bench {
namespace {

// The player's clock is simulated, so a frame that ends early is charged its full time on the display.
double MillisOnDisplay(const Samples& frames) {
  double total = 0;
  // With a frame of 20 ms, lengths of 5 and 30 ms would count as 20 + 30 = 50 ms.
  for (const double frame : frames) total += std::max(frame, 1000.0 * Player::kFrame);
  return total;
}

}  // namespace

// Gives a reading of the steady clock, not a duration. FirstFrameRatio runs this in a process of
// its own and subtracts the reading it took before the start, so loading the program counts too.
double FirstFrameTime(const Setup& setup) {
  // A new folder makes this a start without saved data. Declared before the game, it is removed
  // after the game has gone.
  const TempFolder dataFolder;
  GameOptions options{.device = device::DesktopOptions(dataFolder.Path()),
                      .settingsFile = setup.settingsFile};
  options.engine.window = {.icon = "icon", .size = kLargeScreen};
  Game game(std::move(options));
  OpenSoundDevice();
  game.LoadScene();
  game.Engine().Step(Player::kFrame, Drawing::On);
  // Without this wait the clock would be read while the graphics work of the frame may still be
  // under way.
  Screen::WaitForDrawing();
  return NowMillis();
}

double FirstFrameRatio(const Setup& setup) {
  Samples game, bare;
  // Taking turns spreads slow changes in the machine's load over both programs, and with an odd
  // number of rounds the median is a measured value.
  for (int round = 0; round < 11; ++round) {
    double start = NowMillis();
    game.push_back(
        RunProgram("ribbonroom-bench", {"--measure", "first_frame", "--config", setup.settingsFile}).at(0) -
        start);
    start = NowMillis();
    // With 0 further frames, the bare loop draws one frame and prints just the moment it was
    // finished.
    bare.push_back(RunBareLoop(kLargeScreen, 0).at(0) - start);
  }
  setup.Explain(fmt::format("the game {:.0f} ms, the bare loop {:.0f} ms", Median(game), Median(bare)));
  // Medians of 600 and 200 ms would give 3: the game takes three times as long as the bare loop.
  return Median(game) / Median(bare);
}

// Each doll is the first to be opened after a start, when nothing of hers is at hand.
double OpenDollMillis(const Setup& setup) {
  Samples waits;
  for (const std::string_view doll : kDolls) {
    // A new player for each doll, because a doll opened earlier could leave loaded content behind
    // for the next.
    BenchPlayer player(setup, kLargeScreen);
    // This replaces the hook from the constructor that opens the sound device, and saves the
    // sounds as off before the scene is made.
    player.options.beforeScene = [] { GameDataManager::SaveSoundsState(false); };
    player.StartWithAllDolls();
    SwipeTo(player, doll);
    // Drawing is switched on after the downloads and the swipe. The two steps draw the carousel
    // before the timing begins, so their cost stays out of the result.
    player.drawing = Drawing::On;
    player.Step(2);
    const Samples frames = OpenCentredDoll(player);
    player.ThrowIfErrors();
    waits.push_back(MillisOnDisplay(frames));
    setup.Explain(fmt::format("{}: {:.0f} ms in {} frames, the longest {:.0f} ms", doll, waits.back(),
                              frames.size(), std::ranges::max(frames)));
  }
  return Median(waits);
}

// A step stamps the brush's disc and uploads the block that changed. Only steps that paint something count.
double BrushStepMillis(const Setup& setup) {
  BenchPlayer player(setup, kLargeScreen);
  QuickStart(player);
  OpenDoll(player);
  // The brush lies on the third table, so the first two are passed by without treatment.
  NextTable(player);
  NextTable(player);
  PickUp(player, "Brush");
  player.Watch(2);
  const SpriteRenderer& mask = *player.Find("Mask").GetComponentInChildren<SpriteRenderer>();
  const Texture& picture = *mask.GetSprite()->GetTexture();
  const Rect face = mask.Bounds();
  Samples steps;
  // The points form a grid over the mask's bounds, 0.3 apart along a row and 0.7 between rows.
  for (float y = face.min.y; y < face.max.y; y += 0.7f) {
    for (float x = face.min.x; x < face.max.x; x += 0.3f) {
      // The copy is made before the watch starts and compared after it is read, so neither adds to
      // the step's time.
      const std::vector<Pixel> before = picture.GetPixels();
      const Stopwatch watch;
      EventBus::Send(&IColoringRawImage::ToVisibleState, Vec2(x, y));
      // Asking for the uploaded picture within the timed stretch makes the upload part of the
      // step.
      picture.Uploaded(0);
      const double millis = watch.Millis();
      // Points where the brush changes no pixel would pull the median down, so they are left out.
      if (picture.GetPixels() != before) steps.push_back(millis);
    }
  }
  player.ThrowIfErrors();
  setup.Explain(fmt::format("{} steps, the longest {:.3f} ms", steps.size(), std::ranges::max(steps)));
  return Median(steps);
}

}  // namespace bench
