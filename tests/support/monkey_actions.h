#pragma once

#include <map>
#include <optional>
#include <random>
#include <span>

#include "support/player.h"
#include "support/targets.h"

namespace support {

// What a small child does to a game: mostly taps and drags on what looks tappable, with no patience for
// animations.
class MonkeyActions {
 public:
  MonkeyActions(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

  // Does one thing, and says what.
  std::string Act();
  // How often each "place/control" was aimed at.
  const std::map<std::string, int>& Aims() const { return _aims; }

  bool Chance(double share) { return Between(0, 1) < share; }
  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_random); }
  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[_random() % choices.size()];
  }

 private:
  struct Aim {
    std::string name;
    engine::Vec2 point;  // on the screen
  };

  Aim AimAt(bool Target::* kind);
  engine::Vec2 PointIn(const engine::Rect& worldArea);

  std::string Tap();
  std::string DoubleTap();
  std::string Drag();
  std::string Idle();
  std::string Minimize();
  std::string AdvanceContest();
  std::string Restart();

  Player& _player;
  std::mt19937_64 _random;
  std::map<std::string, int> _aims;
  int _contestStages = 0;
};

}  // namespace support
