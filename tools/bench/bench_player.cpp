/*
 * Wraps each frame of the simulated player in a stopwatch. The hook set in the constructor runs
 * for all frames, but lengths are kept just while Time has pointed `_lengths` at its list. Watch
 * uses Time with drawing switched on, and the measurements call ThrowIfErrors before they trust a
 * figure.
 */
#include "bench/bench_player.h"

#include <fmt/core.h>

#include "bench/stopwatch.h"
#include "engine/audio/sound_device.h"
#include "engine/base/files.h"
#include "engine/draw/screen.h"
#include "support/mainmenu_moves.h"

using namespace engine;

namespace bench {

void Setup::Explain(std::string_view line) const {
  if (isVerbose) fmt::print(stderr, "  {}\n", line);
}

BenchPlayer::BenchPlayer(const Setup& setup, Vec2i screenSize) {
  // The server runs in another process, and the settings file gives its address, so the player's
  // own is not needed.
  StopServer();
  options.settings = ReadFile(setup.settingsFile);
  options.screenSize = screenSize;
  options.beforeScene = OpenSoundDevice;
  aroundFrame = [this](const std::function<void()>& step) {
    const Stopwatch watch;
    step();
    // Waiting here puts the drawing's cost into the frame that caused it, before the watch is
    // read.
    if (drawing == Drawing::On) Screen::WaitForDrawing();
    if (_lengths) _lengths->push_back(watch.Millis());
    // What the player remembers is not the game's memory.
    logLines.clear();
    playedSounds.clear();
  };
}

Samples BenchPlayer::Time(const std::function<void()>& play) {
  Samples lengths;
  _lengths = &lengths;
  play();
  _lengths = nullptr;
  return lengths;
}

Samples BenchPlayer::Watch(int frames) {
  // The earlier drawing mode is put back afterwards, so watching a few frames leaves the rest of
  // the play as it was.
  const Drawing before = std::exchange(drawing, Drawing::On);
  const Samples lengths = Time([&] { Step(frames); });
  drawing = before;
  return lengths;
}

void BenchPlayer::StartWithAllDolls() {
  support::QuickStart(*this);
  for (const std::string_view doll : kDolls) support::WaitForDownloadOf(*this, doll);
  support::WaitForCarousel(*this);
}

void BenchPlayer::ThrowIfErrors() {
  const std::vector<std::string> errors = TakeErrors();
  if (!errors.empty()) throw support::PlayError("the game logged an error: " + errors.front());
}

}  // namespace bench
