#pragma once

#include "bench/samples.h"
#include "support/player.h"

namespace bench {

inline constexpr engine::Vec2i kLargeScreen{1080, 1920};
inline constexpr engine::Vec2i kSmallScreen{540, 960};
inline constexpr std::string_view kDolls[] = {"mira", "zuri", "hana", "poppy", "anika", "luna"};

// What every measurement is given.
struct Setup {
  // Settings that point the game to the server, which runs in another process.
  std::string settingsFile;
  // Explains each figure on the error stream.
  bool isVerbose = false;

  void Explain(std::string_view line) const;
};

// A player who times every frame, to the end of its drawing. The game mixes its sound as it does in a window.
class BenchPlayer : public support::Player {
 public:
  BenchPlayer(const Setup& setup, engine::Vec2i screenSize);

  // The lengths, in milliseconds, of the frames that pass while `play` runs.
  Samples Time(const std::function<void()>& play);
  // The same for frames that are drawn while she only watches.
  Samples Watch(int frames);
  // Starts the game, and waits until every doll is on the carousel.
  void StartWithAllDolls();
  // A figure from a play that went wrong would mean nothing.
  void ThrowIfErrors();

 private:
  Samples* _lengths = nullptr;
};

}  // namespace bench
